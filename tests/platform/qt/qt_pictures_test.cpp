// A PNG picture is written by the save every file goes through, and says what went wrong in its
// words.
#include "platform/qt/qt_pictures.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>

namespace tovan {
namespace {

TEST(QtPictures, APngReadsBackAsDrawnAndAFailedWriteKeepsTheOldFileAndSaysWhy) {
  QTemporaryDir dir;
  const std::string file = dir.filePath("section.png").toStdString();
  const std::unique_ptr<PictureCanvas> canvas = QtPictures().canvas(640, 345);
  ASSERT_NE(canvas, nullptr);
  canvas->box(100, 100, 700, 500, 12);

  ASSERT_EQ(canvas->savePng(file), std::nullopt);
  const QImage back(QString::fromStdString(file), "PNG");
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
            static_cast<QtCanvas&>(*canvas).image().convertToFormat(QImage::Format_RGB32));

  // A disk that takes no more than a few bytes: the picture's own failure, in the save's words.
  std::ofstream(file, std::ios::trunc) << "old";
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit small{64, limit.rlim_max};
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<std::string> failed = canvas->savePng(file);
  const std::optional<std::string> fresh = canvas->savePng(dir.filePath("new.png").toStdString());
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(failed,
            "the file could not be written to its end (the file would be larger than this "
            "computer allows), so an existing file of that name was kept as it was");
  EXPECT_EQ(fresh,
            "the file could not be written to its end (the file would be larger than this "
            "computer allows), so no file was made");
  std::ifstream kept(file);
  std::string text;
  kept >> text;
  EXPECT_EQ(text, "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"section.png"});
}

}  // namespace
}  // namespace tovan

// On a screen of device pixel ratio 2 the section is drawn in the screen's own pixels: twice the
// pixels each way, and more detail in them (the scale's labels drawn at twice their size, not a
// copy of each pixel four times). Ratio 2 needs QT_SCALE_FACTOR before the application starts,
// so the test runs this binary again with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "app/view.h"
#include "fakes/fakes.h"
#include "model/section.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

constexpr const char* kOutVariable = "TOVAN_CRISP_OUT";

// The window's section with a small volcano, as this process's screen shows it.
QImage windowSection() {
  QtPlot plot;
  test::TestRig rig{&plot};
  View view(rig.c(), plot);
  rig.start();
  QApplication::processEvents();
  SimState& st = rig.st();
  st.layerColor[1] = 12;
  for (int x = 1; x <= kColumns; ++x) {
    const float d = static_cast<float>(std::abs(x - 640));
    st.layerTop(x, 1) = std::max(0.0f, 200.0f - d * 0.5f);
    st.surface[static_cast<size_t>(x)] = st.layerTop(x, 1);
  }
  st.curPhase = 1;
  st.ventCol[1] = 640;
  redrawSection(rig.c());
  QApplication::processEvents();
  return plot.shown().copy();
}

// Run by the test below in a process of ratio 2; skipped when run on its own.
TEST(CrispAtRatioTwo, WritesTheWindowsSection) {
  const QByteArray out = qgetenv(kOutVariable);
  if (out.isEmpty()) GTEST_SKIP() << "runs inside Crisp.TheSectionHasTwiceTheDetailAtRatioTwo";
  EXPECT_EQ(qApp->devicePixelRatio(), 2.0);
  ASSERT_TRUE(windowSection().save(QString::fromLocal8Bit(out), "PNG"));
}

TEST(Crisp, TheSectionHasTwiceTheDetailAtRatioTwo) {
  const QImage one = windowSection();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("ratio2.png"));
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
  env.insert(QString::fromLatin1(kOutVariable), file);
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=CrispAtRatioTwo.*")});
  ASSERT_TRUE(child.waitForFinished(50000));
  ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
  const QImage two(file);
  ASSERT_FALSE(two.isNull());
  ASSERT_EQ(two.size(), one.size() * 2);

  // A copy scaled up would have every 2 x 2 block of one colour. Below the datum (the scale, its
  // ticks and its labels) many are not: their pixels hold what ratio 1 could not.
  auto rgb = [](const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; };
  int mixed = 0;
  const int scaleTop = two.height() * 640 / 690;
  for (int y = scaleTop; y + 1 < two.height(); y += 2)
    for (int x = 0; x + 1 < two.width(); x += 2) {
      const uint32_t c = rgb(two, x, y);
      const bool uniform =
          rgb(two, x + 1, y) == c && rgb(two, x, y + 1) == c && rgb(two, x + 1, y + 1) == c;
      mixed += !uniform;
    }
  EXPECT_GT(mixed, 200);
  // The labels are drawn at twice the size: about four times the white pixels, not far more or
  // fewer, so the text stands where it stood.
  auto white = [&](const QImage& image) {
    int n = 0;
    for (int y = image.height() * 661 / 690; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += rgb(image, x, y) == 0xFFFFFFu;
    return n;
  };
  EXPECT_GT(white(two), 3 * white(one));
  EXPECT_LT(white(two), 5 * white(one));
  // The ground drawn at both ratios agrees: the hill's colour where the hill is.
  EXPECT_EQ(rgb(two, two.width() / 2, two.height() * 590 / 690),
            rgb(one, one.width() / 2, one.height() * 590 / 690));
}

}  // namespace
}  // namespace tovan

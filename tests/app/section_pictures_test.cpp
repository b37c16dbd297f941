// The section's pixels at the default window size: what a run leaves on the screen is what a
// redraw shows, and the layer boundaries keep the picture's colours nearly everywhere.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>

#include "fakes/fakes.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

namespace fs = std::filesystem;

struct SectionPixels : ::testing::Test {
  QtPlot plot;  // the drawing surface of the window at its first size
  test::TestRig rig{&plot};
  Form& f = rig.form();
  SimState& st = rig.st();
  fs::path dir = fs::temp_directory_path() / ("tovan-pixels-" + std::to_string(::getpid()));

  void SetUp() override {
    fs::create_directories(dir);
    rig.process.folder = std::getenv("TOVAN_BIN_DIR");
    rig.start();
    st.speedCal = 100;
  }
  void TearDown() override { fs::remove_all(dir); }

  void choose(Control& item) { test::chooseKind(f, item); }
  void type(Control& field, const char* text) { field.setText(text); }
  // Erupt, and Halt once `bursts` bursts have begun; a collapse halts itself.
  void eruptFor(long long bursts) { test::eruptFor(rig, bursts); }
  QImage screen() const { return plot.shown().copy(); }
};

// The pixels where two pictures differ, as "x,y" of the first few.
std::string differences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  std::string out;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && n++ < 8)
        out += " " + std::to_string(x) + "," + std::to_string(y);
  return n == 0 ? "" : std::to_string(n) + " pixels:" + out;
}

TEST_F(SectionPixels, ARedrawShowsWhatTheRunLeft) {
  struct Kind {
    Control Form::*item;
    const char* location;
    long long bursts;
  } kinds[] = {{&Form::mnuLava, "8", 6},    {&Form::mnuDome, "8.4", 4}, {&Form::mnuStrom, "14", 8},
               {&Form::mnuPlin, "11", 3},   {&Form::mnuPfs, "8.2", 2},  {&Form::mnuCol, nullptr, 0},
               {&Form::mnuAuto, nullptr, 3}};
  QImage live;
  for (const Kind& kind : kinds) {
    Control& item = f.*kind.item;
    choose(item);
    if (kind.location) type(f.txtLoc, kind.location);
    if (&item == &f.mnuCol) {
      type(f.txtCtop, "8.4");
      type(f.txtCbase, "10");
      type(f.txtStr, "0.3");
    }
    if (&item != &f.mnuAuto) f.Command1.click();
    const int before = st.curPhase;
    eruptFor(kind.bursts);
    ASSERT_GT(st.curPhase, before) << item.name();
    live = screen();
    f.mnuRef.click();
    EXPECT_EQ(differences(live, screen()), "") << item.name() << ", Screen Refresh";
    f.mnuUndo.click();
    ASSERT_EQ(st.curPhase, before) << item.name();
    f.mnuRedo.click();
    EXPECT_EQ(differences(live, screen()), "") << item.name() << ", Undo and Redo";
  }
  // And a file read back shows the last run's picture too.
  rig.files.answer = (dir / "RUN.TOP").string();
  f.mnuSave.click();
  f.mnuOpen.click();
  ASSERT_EQ(f.fileNamePanel.text(), "RUN.TOP");
  EXPECT_EQ(differences(live, screen()), "") << "after Open";
}

// How many of the coloured pixels of a picture keep their colour in another of its size.
double keptColour(const QImage& plain, const QImage& marked) {
  long long coloured = 0, kept = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb p = plain.pixel(x, y);
      if (qRed(p) + qGreen(p) + qBlue(p) == 0) continue;
      ++coloured;
      kept += marked.pixel(x, y) == p;
    }
  return coloured ? static_cast<double>(kept) / static_cast<double>(coloured) : 0;
}

TEST_F(SectionPixels, LayerBoundariesKeepTheSampleInSight) {
  QtPictures pictures;
  rig.c().sv.pictures = &pictures;
  f.mnuSample.click();
  ASSERT_GT(st.curPhase, 20);
  auto exported = [&](const char* name) {
    rig.files.picture = PictureChoice{(dir / name).string(), 632, 341, false};
    f.mnuExport.click();
    QImage image((dir / name).c_str());
    EXPECT_EQ(image.size(), QSize(632, 341)) << name;
    return image.convertToFormat(QImage::Format_RGB32);
  };
  const QImage plain = exported("plain.png");
  f.mnuBound.click();
  ASSERT_TRUE(f.mnuBound.checked());
  const QImage marked = exported("marked.png");
  const double kept = keptColour(plain, marked);
  std::printf("coloured pixels that keep their colour with the boundaries: %.1f %%\n", kept * 100);
  EXPECT_GE(kept, 0.90);
  EXPECT_LT(kept, 1.0) << "the boundaries draw nothing";
}

}  // namespace
}  // namespace tovan

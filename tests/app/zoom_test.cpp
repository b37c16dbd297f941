// View > Zoom: the window's text and layout grow by 25 % a step from 100 % to 250 %, the zoom is
// remembered, and at 100 % the window is as it always was.
#include "options/zoom.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/main_window.h"
#include "app/view.h"
#include "app/windowed_program.h"
#include "fakes/fakes.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

struct Zoom : test::WindowedProgram {
  void SetUp() override {
    WindowedProgram::SetUp();
    QApplication::processEvents();
  }
  MainWindow& main() { return view->mainWindow(); }
  QPushButton* button(const QString& text) {
    for (QPushButton* b : main().findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
  QLabel* statusLabel(const QString& text) {
    for (QLabel* l : main().findChildren<QLabel*>())
      if (l->text() == text) return l;
    return nullptr;
  }
  std::optional<std::string> stored() {
    return rig.settings.read(rig.st().settingsApp, "View", "Zoom");
  }
};

TEST_F(Zoom, StepsFromActualSizeToTwoAndAHalfTimesAndIsRemembered) {
  EXPECT_EQ(rig.c().zoomPercent, 100);
  EXPECT_TRUE(f.mnuZoomIn.enabled());
  EXPECT_FALSE(f.mnuZoomOut.enabled());
  EXPECT_FALSE(f.mnuZoomReset.enabled());
  EXPECT_EQ(stored(), std::nullopt);  // nothing written until a person zooms
  for (int expected : {125, 150, 175, 200, 225, 250, 250}) {
    f.mnuZoomIn.click();
    EXPECT_EQ(rig.c().zoomPercent, expected);
  }
  EXPECT_FALSE(f.mnuZoomIn.enabled());
  EXPECT_TRUE(f.mnuZoomOut.enabled());
  EXPECT_EQ(stored(), "250");
  f.mnuZoomOut.click();
  EXPECT_EQ(rig.c().zoomPercent, 225);
  f.mnuZoomReset.click();
  EXPECT_EQ(rig.c().zoomPercent, 100);
  EXPECT_EQ(stored(), "100");
  // What the settings hold comes back at the next start, kept to the steps and the range.
  for (auto [text, expected] : std::initializer_list<std::pair<const char*, int>>{
           {"175", 175}, {"180", 175}, {"400", 100}, {"x", 100}, {"50", 100}}) {
    rig.settings.write(rig.st().settingsApp, "View", "Zoom", text);
    restoreZoom(rig.c());
    EXPECT_EQ(rig.c().zoomPercent, expected) << text;
  }
}

TEST_F(Zoom, TextAndLayoutGrowTogether) {
  QLabel* dormant = statusLabel("Dormant    ");
  ASSERT_TRUE(dormant);
  QPushButton* erupt = button("Erupt");
  ASSERT_TRUE(erupt);
  const int textBefore = dormant->font().pixelSize();
  const int buttonBefore = erupt->font().pixelSize();
  const QSize eruptBefore = erupt->size();
  const QSize windowBefore = main().size();
  const QImage sectionBefore = plot.shown().copy();
  EXPECT_EQ(textBefore, 11);
  EXPECT_EQ(buttonBefore, 16);

  setZoom(rig.c(), 200);
  QApplication::processEvents();
  EXPECT_EQ(dormant->font().pixelSize(), 2 * textBefore);
  EXPECT_EQ(erupt->font().pixelSize(), 2 * buttonBefore);
  EXPECT_NEAR(erupt->width(), 2 * eruptBefore.width(), 2);
  EXPECT_NEAR(erupt->height(), 2 * eruptBefore.height(), 2);
  EXPECT_GE(main().width(), 2 * windowBefore.width() - 4);  // the smallest window at 200 %
  // The readout beside the pointer, too.
  for (QLabel* tip : main().plotWidget()->findChildren<QLabel*>())
    EXPECT_EQ(tip->font().pixelSize(), 24);
  // The km labels of the section's scale are drawn twice as large.
  auto labelHeight = [](const QImage& image) {
    // Rows below the scale line that hold a white pixel of a label.
    int rows = 0;
    for (int y = image.height() * 610 / 690; y < image.height(); ++y) {
      bool any = false;
      for (int x = 0; x < image.width() && !any; ++x)
        any = (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
      rows += any;
    }
    return rows;
  };
  EXPECT_GT(labelHeight(plot.shown()), labelHeight(sectionBefore) * 3 / 2);

  // Back to actual size: the same fonts as at the start.
  setZoom(rig.c(), 100);
  QApplication::processEvents();
  EXPECT_EQ(dormant->font().pixelSize(), textBefore);
  EXPECT_EQ(erupt->font().pixelSize(), buttonBefore);
  EXPECT_EQ(erupt->size(), eruptBefore);
}

}  // namespace
}  // namespace tovan

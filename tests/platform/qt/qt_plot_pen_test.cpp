// The drawing surface keeps its column tables by pen width: a width used before, or used again
// after a resize, draws exactly as on a fresh surface.
#include <gtest/gtest.h>

#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

// Vertical lines and points at pens 1 to 4, in an order that returns to each width.
void drawWithChangingPens(QtPlot& plot) {
  for (int i = 0; i < 40; ++i) {
    plot.setPenWidth(1 + (i * 7) % 4);
    const float x = static_cast<float>(17 + 31 * i);
    plot.line(x, 100, x, 300, 10);
    plot.point(x + 3, 400, 14);
  }
}

TEST(QtPlotPens, TablesOfEachPenFollowTheSurfaceSize) {
  QtPlot used(633, 289);
  drawWithChangingPens(used);
  used.resize(1280, 690);
  drawWithChangingPens(used);
  QtPlot fresh(1280, 690);
  drawWithChangingPens(fresh);
  EXPECT_TRUE(used.shown() == fresh.shown());

  // And against one pen at a time on fresh surfaces, so that the reuse itself is checked.
  QtPlot single(1280, 690);
  for (int i = 0; i < 40; ++i) {
    QtPlot one(1280, 690);
    one.setPenWidth(1 + (i * 7) % 4);
    const float x = static_cast<float>(17 + 31 * i);
    one.line(x, 100, x, 300, 10);
    one.point(x + 3, 400, 14);
    single.setPenWidth(1 + (i * 7) % 4);
    single.line(x, 100, x, 300, 10);
    single.point(x + 3, 400, 14);
    const QImage a = one.shown(), b = single.shown();
    for (int y : {150, 400}) {
      for (int px = 0; px < 1280; ++px) {
        if ((a.pixel(px, y) & 0xFFFFFF) == 0) continue;
        ASSERT_EQ(a.pixel(px, y), b.pixel(px, y)) << i;
      }
    }
  }
}

}  // namespace
}  // namespace tovan

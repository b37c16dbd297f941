// The time view's pixels on the window's surface at sizes that are no whole multiple of the user
// scale, on black and on white paper, and the same picture through the SVG surface.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/picture.h"
#include "model/time_view.h"
#include "platform/qt/qt_plot.h"
#include "platform/svg_plot.h"

namespace tovan {
namespace {

using enum TimeCell;

// Three events: a flow laid and half removed, a cut beside a laid layer with a fault, a layer
// wholly removed.
TimeView fixture() {
  TimeView view;
  view.rows.resize(3);
  auto fill = [](TimeRow& row, int a, int b, TimeCell cell) {
    std::fill(row.cells.begin() + a, row.cells.begin() + b + 1, cell);
  };
  view.rows[0].colour = colour::kLightRed;
  fill(view.rows[0], 1, 640, Laid);
  fill(view.rows[0], 641, 1280, Removed);
  view.rows[1].colour = colour::kLightCyan;
  fill(view.rows[1], 100, 300, Cut);
  fill(view.rows[1], 301, 1280, Laid);
  view.rows[1].faultTraces = {700};
  view.rows[2].colour = colour::kLightBlue;
  fill(view.rows[2], 1, 1280, Removed);
  return view;
}

int pixelOn(double v, int pixels, double extent) {
  return static_cast<int>(std::floor(v * pixels / extent));
}

// What each pixel of the bands must be, worked out from the rule the time view states: the user
// column and the band a pixel lies in, then the look of that cell.
struct Expected {
  const TimeView& view;
  int w, h, paper, ink;
  std::vector<int> column;  // the user column of each pixel column (0 left of column 1)
  std::vector<int> band;    // the row of each pixel row, -1 off the bands

  Expected(const TimeView& v, int width, int height, int p, int i)
      : view(v), w(width), h(height), paper(p), ink(i) {
    column.assign(static_cast<size_t>(w), 0);
    for (int x = 0; x <= kColumns; ++x)
      for (int c = pixelOn(x, w, kPlotWidth); c < std::min(pixelOn(x + 1, w, kPlotWidth), w); ++c)
        column[static_cast<size_t>(c)] = x;
    band.assign(static_cast<size_t>(h), -1);
    const int n = static_cast<int>(view.rows.size());
    for (int i = 0; i < n; ++i) {
      const TimeBand b = timeBand(n, i);
      for (int r = pixelOn(b.top, h, kPlotHeight); r < pixelOn(b.bottom, h, kPlotHeight); ++r)
        band[static_cast<size_t>(r)] = i;
    }
  }

  uint32_t at(int c, int r) const {
    const int x = column[static_cast<size_t>(c)], row = band[static_cast<size_t>(r)];
    int colour = paper;
    if (row >= 0 && x >= 1) {
      const TimeRow& tr = view.rows[static_cast<size_t>(row)];
      const TimeBand b = timeBand(static_cast<int>(view.rows.size()), row);
      const float middle = std::floor((b.top + b.bottom - 1.0f) / 2.0f);
      switch (tr.cells[static_cast<size_t>(x)]) {
        case Laid:
          colour = tr.colour;
          break;
        case Removed:
          if ((c + r) % kHatchPixels == 0) colour = tr.colour;
          break;
        case Cut:
          if (r >= pixelOn(middle, h, kPlotHeight) && r < pixelOn(middle + 1, h, kPlotHeight))
            colour = ink;
          break;
        case Empty:
          break;
      }
      for (const int16_t t : tr.faultTraces)
        if (x >= t - 1 && x <= t + 1) colour = ink;
    }
    return 0xFF000000u | paletteRgb(colour);
  }
};

struct Size {
  int w, h;
};
void PrintTo(const Size& s, std::ostream* out) {
  *out << s.w << "x" << s.h;
}
class TimeViewPixels : public ::testing::TestWithParam<Size> {};

TEST_P(TimeViewPixels, EveryPixelOfTheBandsOnBlackAndOnWhite) {
  const auto [w, h] = GetParam();
  const TimeView view = fixture();
  const int bandRows = pixelOn(kTimeViewBottom, h, kPlotHeight);
  for (const bool white : {false, true}) {
    SCOPED_TRACE(white ? "white" : "black");
    QtPlot plot(w, h);
    paintTimeViewPicture(view, plot, white);
    const QImage& image = plot.shown();
    const int paper = white ? colour::kBrightWhite : colour::kBlack;
    const int ink = white ? colour::kBlack : colour::kBrightWhite;
    const Expected expected(view, w, h, paper, ink);
    int wrong = 0;
    std::string first;
    for (int r = 0; r < bandRows; ++r)
      for (int c = 0; c < w; ++c)
        if (image.pixel(c, r) != expected.at(c, r) && wrong++ == 0)
          first = std::to_string(c) + "," + std::to_string(r);
    EXPECT_EQ(wrong, 0) << "first at " << first;
    // The km scale lies under the bands, as under the section.
    EXPECT_EQ(image.pixel(w / 2, pixelOn(620, h, kPlotHeight)), 0xFF000000u | paletteRgb(1));
  }
}

TEST_P(TimeViewPixels, TheSvgPictureIsTheScreenPicture) {
  const auto [w, h] = GetParam();
  const TimeView view = fixture();
  for (const bool white : {false, true}) {
    QtPlot screen(w, h);
    paintTimeViewPicture(view, screen, white, 1);
    SvgPlot svg(w, h);
    paintTimeViewPicture(view, svg, white, 1);
    QSvgRenderer renderer(QByteArray::fromStdString(svg.document()));
    ASSERT_TRUE(renderer.isValid());
    QImage drawn(w, h, QImage::Format_RGB32);
    drawn.fill(Qt::magenta);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    // Above the km labels, which are text from two renderers, the pictures are cells alike.
    const int labelRow = pixelOn(660, h, kPlotHeight);
    int differing = 0;
    for (int y = 0; y < labelRow; ++y)
      for (int x = 0; x < w; ++x)
        differing += (drawn.pixel(x, y) & 0xFFFFFF) != (screen.shown().pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differing, 0) << (white ? "white" : "black");
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TimeViewPixels,
                         ::testing::Values(Size{1920, 1080}, Size{1280, 690}, Size{1999, 1003}));

}  // namespace
}  // namespace tovan

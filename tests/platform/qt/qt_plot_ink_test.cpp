// Black drawn where the surface knows its pixels are black already is left out (erosion draws black
// up to the top of the picture, cycle after cycle). It must leave exactly the picture that painting
// every pixel leaves, through every way of drawing, the persistent picture and the live one.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "model/section.h"
#include "model/sim_state.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

constexpr int kBlack = 0;

// The same drawing on two surfaces; on `painted`, every black stroke is drawn first in blue, so
// that none of its pixels can be known black and all of them are painted.
struct Pair {
  QtPlot fast, painted;
  Pair(int w, int h) : fast(w, h), painted(w, h) {}
  void both(const std::function<void(Plot&, int)>& draw, int color) {
    draw(fast, color);
    if (color == kBlack) draw(painted, 1);
    draw(painted, color);
  }
  // A pass of its own over the pixels, as the full redraw's layers: some runs down some columns.
  void directRuns(unsigned seed) {
    for (QtPlot* plot : {&fast, &painted}) {
      const Plot::Pixels px = plot->pixels();
      ASSERT_NE(px.bits, nullptr);
      ASSERT_NE(px.inkTop, nullptr);
      unsigned s = seed;
      for (int c = 0; c < plot->pixelWidth(); c += 1 + static_cast<int>(s % 5)) {
        s = s * 1103515245u + 12345u;
        const int r0 = static_cast<int>(s >> 8) % plot->pixelHeight();
        const int r1 = std::min(r0 + 1 + static_cast<int>(s % 40), plot->pixelHeight());
        for (int r = r0; r < r1; ++r) px.bits[r * px.stride + c] = 0xFF000000u | paletteRgb(3);
        px.inkTop[c] = std::min(px.inkTop[c], r0);
      }
    }
  }
};

struct Size {
  int w, h;
};
void PrintTo(const Size& s, std::ostream* out) {
  *out << s.w << "x" << s.h;
}
class KnownBlack : public ::testing::TestWithParam<Size> {};

TEST_P(KnownBlack, LeavesThePictureThatPaintingEveryPixelLeaves) {
  const auto [w, h] = GetParam();
  Pair pair(w, h);
  unsigned state = 7;
  auto next = [&state](int n) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<unsigned>(n));
  };
  for (int step = 0; step < 3000; ++step) {
    // Mostly black, the strokes the rule is about, on pictures cleared often.
    const int color = next(4) ? kBlack : 1 + next(15);
    // Most strokes in a few columns, so that they fall on each other.
    const auto x = static_cast<float>(next(4) ? 100 + next(24) : next(1282));
    const auto y = static_cast<float>(next(700) - 5);
    const float x2 = x + static_cast<float>(next(40) - 20) / (next(2) ? 1.0f : 3.0f);
    const float y2 = static_cast<float>(next(2) ? 1 : next(700));
    switch (next(40)) {
      case 0:
        pair.both([](Plot& p, int) { p.setPersistent(true); }, 1);
        break;
      case 1:
        pair.both([](Plot& p, int) { p.setPersistent(false); }, 1);
        break;
      case 2:
      case 11:
        pair.both([](Plot& p, int) { p.clear(); }, 1);
        break;
      case 3: {
        const int pen = 1 + next(3);
        pair.both([pen](Plot& p, int) { p.setPenWidth(pen); }, 1);
        break;
      }
      case 4:
        // Where the labels stand: under the section.
        if (next(4) == 0)
          pair.both([=](Plot& p, int c) { p.text(x, 600 + y / 8, "25 km", c); }, color);
        break;
      case 5:
        pair.both([=](Plot& p, int c) { p.box(x, y, x2, y + 20, c); }, color);
        break;
      case 6:
        pair.directRuns(state);
        break;
      case 7:
        pair.both([=](Plot& p, int c) { p.line(x, y, x2, y2, c); }, color);
        break;
      case 8:
        pair.both([=](Plot& p, int c) { p.line(x, y, x + 50, y, c); }, color);
        break;
      case 9: {
        const int a = next(h), b = next(h), c0 = next(w), c1 = c0 + next(4);
        pair.both(
            [=](Plot& p, int c) {
              const Plot::PixelRun runs[] = {{0, a, c}, {a, b, c}};
              p.fillRuns(c0, c1, runs, 2);
            },
            color);
        break;
      }
      case 10: {
        const int c = next(w), r = next(h);
        pair.both([=](Plot& p, int colour) { p.devicePixel(c, r, colour); }, color);
        break;
      }
      default:
        // Mostly what erosion and the particles draw: columns and dots.
        if (next(3))
          pair.both([=](Plot& p, int c) { p.line(x, y, x, y2, c); }, color);
        else
          pair.both([=](Plot& p, int c) { p.point(x2, y, c); }, color);
    }
    if (step % 50 == 0) {
      ASSERT_TRUE(pair.fast.shown() == pair.painted.shown()) << "after step " << step;
    }
  }
  EXPECT_TRUE(pair.fast.shown() == pair.painted.shown());
  EXPECT_TRUE(pair.fast.persistent() == pair.painted.persistent());
}

// Each way of drawing, on a cleared picture, then black down every column from the bottom to the
// top, live and on the persistent picture, before and after the picture is handed to the screen.
TEST_P(KnownBlack, BlackCoversWhatEachWayOfDrawingLeft) {
  const auto [w, h] = GetParam();
  struct Case {
    const char* what;
    std::function<void(Pair&)> draw;
  };
  const Case cases[] = {
      {"a slanted line",
       [](Pair& p) { p.both([](Plot& q, int c) { q.line(90, 80, 140, 300, c); }, 12); }},
      {"a slanted line, pen 3",
       [](Pair& p) {
         p.both([](Plot& q, int) { q.setPenWidth(3); }, 1);
         p.both([](Plot& q, int c) { q.line(90, 80, 140, 300, c); }, 12);
       }},
      {"a label",
       [](Pair& p) { p.both([](Plot& q, int c) { q.text(100, 300, "10 km", c); }, 15); }},
      {"a box", [](Pair& p) { p.both([](Plot& q, int c) { q.box(95, 200, 130, 220, c); }, 9); }},
      {"a dot", [](Pair& p) { p.both([](Plot& q, int c) { q.point(110.5f, 250, c); }, 14); }},
      {"a row", [](Pair& p) { p.both([](Plot& q, int c) { q.line(80, 250, 150, 250, c); }, 10); }},
      {"a column",
       [](Pair& p) { p.both([](Plot& q, int c) { q.line(110, 250, 110, 400, c); }, 4); }},
      {"a device pixel",
       [w, h](Pair& p) {
         p.both([w, h](Plot& q, int c) { q.devicePixel(w * 110 / 1280, h / 3, c); }, 13);
       }},
      {"runs",
       [w, h](Pair& p) {
         p.both(
             [w, h](Plot& q, int c) {
               const Plot::PixelRun runs[] = {{h / 4, h / 3, c}};
               q.fillRuns(w * 100 / 1280, w * 120 / 1280, runs, 1);
             },
             2);
       }},
      {"a pass over the pixels", [](Pair& p) { p.directRuns(11); }},
      {"a section",
       [](Pair& p) {
         auto st = std::make_unique<SimState>();
         st->curPhase = 3;
         for (int k = 1; k <= 3; ++k) {
           st->layerColor[static_cast<size_t>(k)] = static_cast<int16_t>(10 + k);
           for (int x = 1; x <= kColumns; ++x)
             st->layerTop(x, k) = st->layerTop(x, k - 1) + static_cast<float>((x * k) % 50);
         }
         for (const bool aids : {false, true}) {
           SectionAids asked;
           asked.layerBoundaries = aids;
           paintSection(*st, p.fast, asked);
           paintSection(*st, p.painted, asked);
         }
       }},
  };
  auto blackColumns = [](Pair& p) {
    for (int x = 80; x <= 150; ++x)
      p.both(
          [x](Plot& q, int c) { q.line(static_cast<float>(x), 690, static_cast<float>(x), 1, c); },
          kBlack);
  };
  auto persistent = [](bool on) {
    return [on](Pair& p) { p.both([on](Plot& q, int) { q.setPersistent(on); }, 1); };
  };
  auto clear = [](Pair& p) { p.both([](Plot& q, int) { q.clear(); }, 1); };
  enum Step { kOn, kOff, kClear, kStroke, kBlackColumns };
  struct Order {
    const char* what;
    std::vector<Step> steps;
  };
  const Order orders[] = {
      {"live", {kOn, kClear, kOff, kStroke, kBlackColumns}},
      {"persistent", {kOn, kClear, kStroke, kBlackColumns, kOff}},
      {"persistent, then live", {kOn, kClear, kStroke, kOff, kBlackColumns}},
      {"live, then persistent", {kOn, kClear, kOff, kStroke, kOn, kBlackColumns, kOff}},
      {"on the picture handed over, then live",
       {kOn, kClear, kOff, kOn, kStroke, kOff, kBlackColumns}},
  };
  for (const Case& c : cases)
    for (const Order& order : orders) {
      Pair pair(w, h);
      for (const Step step : order.steps) switch (step) {
          case kOn:
            persistent(true)(pair);
            break;
          case kOff:
            persistent(false)(pair);
            break;
          case kClear:
            clear(pair);
            break;
          case kStroke:
            c.draw(pair);
            break;
          case kBlackColumns:
            blackColumns(pair);
            break;
        }
      EXPECT_TRUE(pair.fast.shown() == pair.painted.shown()) << c.what << ", " << order.what;
      EXPECT_TRUE(pair.fast.persistent() == pair.painted.persistent())
          << c.what << ", " << order.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, KnownBlack,
                         ::testing::Values(Size{633, 289}, Size{1280, 690}, Size{1920, 1080},
                                           Size{200, 90}));

}  // namespace
}  // namespace tovan

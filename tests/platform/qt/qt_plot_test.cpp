#include "platform/qt/qt_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "model/section.h"

namespace tovan {
namespace {

constexpr QRgb kBlack = 0xFF000000, kBlue = 0xFF000080, kWhite = 0xFFFFFFFF;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

QRgb rgbOf(int color) {
  return 0xFF000000u | paletteRgb(color);
}

struct PixelRun {
  int start, length;
  bool operator==(const PixelRun&) const = default;
};

// The runs of `color` along row y.
std::vector<PixelRun> runsInRow(const QImage& image, int y, QRgb color) {
  std::vector<PixelRun> runs;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixel(x, y) != color) continue;
    if (!runs.empty() && runs.back().start + runs.back().length == x)
      ++runs.back().length;
    else
      runs.push_back({x, 1});
  }
  return runs;
}

std::vector<int> starts(const std::vector<PixelRun>& runs) {
  std::vector<int> out;
  for (const PixelRun& r : runs) out.push_back(r.start);
  return out;
}

int countNot(const QImage& image, QRgb color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != color;
  return n;
}

// A Program on fakes that draws on a real QtPlot.
struct SectionRig {
  test::TestRig rig;
  QtPlot plot;
  SectionRig(int w, int h) : plot(w, h) { rig.program->sv.plot = &plot; }
  void redraw() { redrawSection(rig.c()); }
};

// The empty section at a window size, with the pixel rows and columns where its parts must land
// (user y 601 to 660 for the strip, 640 for the scale line, ticks down to 646 and 656).
struct EmptyCase {
  int w, h;
  int stripTop, stripBottom;       // first and last blue row
  int lineTop, lineBottom;         // the white scale line's rows
  int shortRow, longRow, tailRow;  // rows crossing all ticks, only long ticks, no tick
  int probeX;                      // a column with no tick and no label
  std::vector<int> tickStarts;
};
void PrintTo(const EmptyCase& c, std::ostream* os) {
  *os << c.w << " x " << c.h;
}

class QtPlotEmptySection : public testing::TestWithParam<EmptyCase> {};

TEST_P(QtPlotEmptySection, ShowsStripScaleAndTicksOnly) {
  const EmptyCase& c = GetParam();
  SectionRig s(c.w, c.h);
  s.redraw();
  const QImage& img = s.plot.shown();
  ASSERT_EQ(img.size(), QSize(c.w, c.h));
  EXPECT_EQ(img, s.plot.persistent());

  // Black above the strip, no other colour than black, blue and the white of scale and labels.
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const QRgb p = img.pixel(x, y);
      ASSERT_TRUE(p == kBlack || p == kBlue || p == kWhite)
          << x << "," << y << " " << std::hex << p;
      if (y < c.stripTop) {
        ASSERT_EQ(p, kBlack) << x << "," << y;
      }
    }

  // A column through the strip: blue, the scale line, blue, then black below.
  for (int y = c.stripTop; y <= c.stripBottom; ++y) {
    const QRgb want = y >= c.lineTop && y <= c.lineBottom ? kWhite : kBlue;
    EXPECT_EQ(img.pixel(c.probeX, y), want) << "row " << y;
  }
  EXPECT_EQ(img.pixel(c.probeX, c.stripBottom + 1), kBlack);

  // The scale line spans the strip; the strip runs from the first cell to the right edge.
  EXPECT_EQ(runsInRow(img, c.lineTop, kWhite).size(), 1u);
  EXPECT_EQ(img.pixel(c.w - 1, c.lineTop), kWhite);
  EXPECT_EQ(img.pixel(c.w - 1, c.stripTop), kBlue);

  // 26 ticks two pixels wide, six of them long, none at the right edge.
  const std::vector<PixelRun> ticks = runsInRow(img, c.shortRow, kWhite);
  EXPECT_EQ(starts(ticks), c.tickStarts);
  for (const PixelRun& r : ticks) {
    EXPECT_EQ(r.length, 2) << "tick at " << r.start;
  }
  std::vector<int> longStarts;
  for (int i : {0, 5, 10, 15, 20, 25}) longStarts.push_back(c.tickStarts[static_cast<size_t>(i)]);
  EXPECT_EQ(starts(runsInRow(img, c.longRow, kWhite)), longStarts);
  EXPECT_TRUE(runsInRow(img, c.tailRow, kWhite).empty());
  EXPECT_EQ(img.pixel(c.w - 1, c.shortRow), kBlue);

  // Every label leaves white pixels just below its corner at y = 660.
  for (int x : {0, 244, 488, 610, 738, 988, 1238}) {
    const int left = x * c.w / 1280;
    int white = 0;
    for (int y = c.stripBottom; y < std::min(c.h, c.stripBottom + 13); ++y)
      for (int px = left; px < std::min(c.w, left + 16); ++px) white += img.pixel(px, y) == kWhite;
    EXPECT_GT(white, 5) << "label at " << x;
  }
}

// 633 / 1280 of each tick's column, the first tick at 1 widened to the pen from column 0.
const std::vector<int> kReferenceTicks = {0,   24,  49,  74,  98,  123, 148, 173, 197,
                                          222, 247, 271, 296, 321, 346, 370, 395, 420,
                                          445, 469, 494, 519, 543, 568, 593, 618};

std::vector<int> fullSizeTicks() {
  std::vector<int> v{1};
  for (int x = 50; x <= 1250; x += 50) v.push_back(x);
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, QtPlotEmptySection,
    testing::Values(
        EmptyCase{1280, 690, 601, 660, 640, 641, 643, 650, 658, 125, fullSizeTicks()},
        // 289 / 690 of each row: 601 -> 251, 640 -> 268, 646 -> 270, 656 -> 274, 660 -> 276.
        EmptyCase{633, 289, 251, 276, 268, 269, 270, 272, 275, 61, kReferenceTicks}),
    [](const testing::TestParamInfo<EmptyCase>& info) {
      return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
    });

// A layer over every column, and a thin one with a fractional top above it: at any size every
// pixel column from the first column's cell to the right edge is covered, and no row between the
// two layers or between them and the datum is left black.
struct Size {
  int w, h;
};
void PrintTo(const Size& s, std::ostream* os) {
  *os << s.w << " x " << s.h;
}

class QtPlotLayers : public testing::TestWithParam<Size> {};

TEST_P(QtPlotLayers, LeavesNoGap) {
  const int w = GetParam().w, h = GetParam().h;
  SectionRig s(w, h);
  SimState& st = s.rig.st();
  st.curPhase = 2;
  st.layerColor[1] = 12;
  st.layerColor[2] = 14;
  for (int x = 1; x <= kColumns; ++x) {
    st.layerTop(x, 1) = 100;
    st.layerTop(x, 2) = 103.3f;
  }
  s.redraw();
  const QImage& img = s.plot.shown();
  const QRgb red = rgbOf(12), yellow = rgbOf(14);

  const int row = static_cast<int>(550.0 * h / 690);  // inside the lower layer
  const int first = w / 1280;                         // where column 1 starts
  for (int x = 0; x < w; ++x) ASSERT_EQ(img.pixel(x, row), x < first ? kBlack : red) << x;

  for (int x : {first, w / 3, w / 2, w - 1}) {
    int y = 0;
    while (y < h && img.pixel(x, y) == kBlack) ++y;
    int yellowRows = 0;
    while (y < h && img.pixel(x, y) == yellow) ++y, ++yellowRows;
    int redRows = 0;
    while (y < h && img.pixel(x, y) == red) ++y, ++redRows;
    EXPECT_GE(yellowRows, 1) << "column " << x;
    EXPECT_GE(redRows, 1) << "column " << x;
    // The lower layer reaches down to the datum's pixel row.
    EXPECT_EQ(y - 1, 600 * h / 690) << "column " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, QtPlotLayers,
                         testing::Values(Size{1920, 1080}, Size{633, 289}, Size{1281, 691},
                                         Size{2560, 1440}, Size{800, 1000}, Size{100, 50}),
                         [](const testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

TEST(QtPlot, LiveDrawingLiesOverThePersistentPicture) {
  QtPlot plot(1280, 690);
  EXPECT_TRUE(plot.takeDirty());  // a new surface needs painting
  EXPECT_FALSE(plot.takeDirty());

  plot.setPersistent(true);
  plot.clear();
  plot.box(10, 10, 20, 20, 2);
  plot.text(100, 100, "km", 14);
  EXPECT_FALSE(plot.takeDirty()) << "drawing on the persistent picture changes nothing shown";
  EXPECT_EQ(countNot(plot.shown(), kBlack), 0);

  plot.setPersistent(false);
  EXPECT_TRUE(plot.takeDirty());
  EXPECT_EQ(plot.shown(), plot.persistent());
  EXPECT_EQ(plot.shown().pixel(15, 15), rgbOf(2));

  plot.point(500, 300, 12);
  EXPECT_TRUE(plot.takeDirty());
  EXPECT_EQ(plot.shown().pixel(500, 300), rgbOf(12));
  EXPECT_EQ(plot.persistent().pixel(500, 300), kBlack);

  // A copy held elsewhere keeps what it saw.
  const QImage before = plot.shown();
  plot.line(0, 0, 100, 50, 15);
  EXPECT_EQ(before.pixel(0, 0), kBlack);
  EXPECT_EQ(plot.shown().pixel(0, 0), kWhite);

  // Switching to the persistent picture and back shows the model without the live drawing.
  plot.setPersistent(true);
  plot.setPersistent(false);
  EXPECT_TRUE(plot.takeDirty());
  EXPECT_EQ(plot.shown(), plot.persistent());
  EXPECT_EQ(plot.shown().pixel(500, 300), kBlack);

  // clear() while live clears what is shown, not the persistent picture.
  plot.clear();
  EXPECT_TRUE(plot.takeDirty());
  EXPECT_EQ(countNot(plot.shown(), kBlack), 0);
  EXPECT_EQ(plot.persistent().pixel(15, 15), rgbOf(2));
  for (float x : {30.0f, 40.0f}) {  // all but the first take the short way of layer columns
    plot.line(x, 0, x, 50, 15);
    EXPECT_TRUE(plot.takeDirty()) << x;
    plot.point(x, 60, 15);
    EXPECT_TRUE(plot.takeDirty()) << x;
  }

  plot.resize(300, 200);
  EXPECT_TRUE(plot.takeDirty());
  EXPECT_EQ(plot.shown().size(), QSize(300, 200));
  EXPECT_EQ(plot.persistent().size(), QSize(300, 200));
  EXPECT_EQ(countNot(plot.shown(), kBlack) + countNot(plot.persistent(), kBlack), 0);
}

// A slanted line one pixel wide runs from its first pixel to its last, one pixel a step of its
// longer side, however soon the shorter side reaches its end (a fault's scarp, an avalanche's
// path).
TEST(QtPlot, ASlantedLineReachesBothItsEnds) {
  struct Line {
    int x1, y1, x2, y2;
  };
  for (const Line l :
       {Line{0, 0, 100, 50}, Line{10, 5, 13, 40}, Line{200, 80, 150, 79}, Line{7, 60, 30, 2}}) {
    SCOPED_TRACE(std::to_string(l.x1) + "," + std::to_string(l.y1) + " to " + std::to_string(l.x2) +
                 "," + std::to_string(l.y2));
    QtPlot plot(1280, 690);  // a pixel a unit
    plot.line(static_cast<float>(l.x1), static_cast<float>(l.y1), static_cast<float>(l.x2),
              static_cast<float>(l.y2), 15);
    EXPECT_EQ(plot.shown().pixel(l.x1, l.y1), kWhite);
    EXPECT_EQ(plot.shown().pixel(l.x2, l.y2), kWhite);
    EXPECT_EQ(countNot(plot.shown(), kBlack),
              std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)) + 1);
    // On a surface twice as large its ends land on the pixels twice as far out.
    QtPlot large(2560, 1380);
    large.line(static_cast<float>(l.x1), static_cast<float>(l.y1), static_cast<float>(l.x2),
               static_cast<float>(l.y2), 15);
    EXPECT_EQ(large.shown().pixel(2 * l.x1, 2 * l.y1), kWhite);
    EXPECT_EQ(large.shown().pixel(2 * l.x2, 2 * l.y2), kWhite);
  }
}

TEST(QtPlot, AnEmptySurfaceTakesEveryCall) {
  QtPlot plot(0, 0);  // a minimized window
  for (bool on : {true, false, false}) {
    plot.setPersistent(on);
    plot.clear();
    plot.setPenWidth(2);
    plot.line(0, 0, 1280, 690, 15);
    plot.line(5, 0, 5, 690, 15);
    plot.box(0, 0, 1280, 690, 15);
    plot.point(640, 345, 15);
    plot.text(0, 0, "km", 15);
  }
  EXPECT_TRUE(plot.shown().isNull());
  EXPECT_TRUE(plot.persistent().isNull());
  plot.resize(20, 10);
  plot.point(640, 345, 15);
  EXPECT_EQ(plot.shown().pixel(10, 5), kWhite);
}

// Whole user coordinates land exactly on pixel floor(v * W / 1280) and floor(v * H / 690), also
// where that is a whole number and rounding could put them one pixel early (multiplying by W / 1280
// in double does that at 224 columns for x = 360, at 390 rows for y = 23).
TEST(QtPlot, MapsWholeCoordinatesExactly) {
  for (const QSize size : {QSize(1920, 1080), QSize(633, 289), QSize(224, 390), QSize(328, 220)}) {
    const int w = size.width(), h = size.height();
    QtPlot plot(w, h);
    for (int x = 0; x < 1280; ++x) {
      plot.clear();
      plot.point(static_cast<float>(x), 0, 15);
      const std::vector<PixelRun> runs = runsInRow(plot.shown(), 0, kWhite);
      ASSERT_FALSE(runs.empty()) << w << " x " << x;
      ASSERT_EQ(runs[0].start, x * w / 1280) << w << " x " << x;
    }
    for (int y = 0; y < 690; ++y) {
      plot.clear();
      plot.point(0, static_cast<float>(y), 15);
      int first = 0;
      const QImage& img = plot.shown();
      while (first < h && img.pixel(0, first) != kWhite) ++first;
      ASSERT_EQ(first, y * h / 690) << h << " y " << y;
    }
  }
}

// Random runs of switches, clears, boxes, dots, labels, slanted lines, resizes and copies against
// the plain model of two pictures (switching to live copies the persistent picture to the screen),
// looked at now and then so that long runs of drawing pass between two looks. At 128 x 69 pixels
// user coordinate 10 k is pixel k, so boxes and dots land on known pixels.
TEST(QtPlot, FollowsThePlainModelOfTwoPictures) {
  constexpr int kW = 128, kH = 69;
  QtPlot plot(kW, kH);
  QImage modelPersistent(kW, kH, QImage::Format_RGB32), modelShown(kW, kH, QImage::Format_RGB32);
  modelPersistent.fill(kBlack);
  modelShown.fill(kBlack);
  bool on = false;
  std::vector<std::pair<QImage, QImage>> copies;  // taken from the plot, from the model
  std::mt19937 rng(7);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto paint = [](QImage& image, int x0, int y0, int x1, int y1, QRgb rgb) {
    for (int y = std::max(y0, 0); y <= std::min(y1, kH - 1); ++y)
      for (int x = std::max(x0, 0); x <= std::min(x1, kW - 1); ++x) image.setPixel(x, y, rgb);
  };
  for (int step = 0; step < 3000; ++step) {
    QImage& model = on ? modelPersistent : modelShown;
    const int color = 1 + pick(15);
    const QRgb rgb = rgbOf(color);
    switch (pick(20)) {
      case 0:
      case 1:
        on = !on;
        plot.setPersistent(on);
        if (!on) modelShown = modelPersistent.copy();
        break;
      case 2:
        plot.clear();
        model.fill(kBlack);
        break;
      case 3:
        if (pick(10) == 0) {
          plot.resize(kW, kH);
          modelPersistent.fill(kBlack);
          modelShown.fill(kBlack);
        } else if (pick(2) == 0) {
          // A whole picture, shown before anything looks at the surface: what it showed on the
          // way is no part of the model.
          plot.beginWholePicture();
          plot.clear();
          modelPersistent.fill(kBlack);
          for (int n = pick(4); n >= 0; --n) {
            const int x = pick(kW), y = pick(kH), w = pick(8), h = pick(8);
            plot.box(10.0f * x, 10.0f * y, 10.0f * (x + w), 10.0f * (y + h), color);
            paint(modelPersistent, x, y, x + w, y + h, rgb);
          }
          plot.setPersistent(false);
          modelShown = modelPersistent.copy();
          on = false;
        }
        break;
      case 4:
        if (pick(2) == 0)
          copies.emplace_back(plot.shown(), modelShown.copy());
        else
          copies.emplace_back(plot.persistent(), modelPersistent.copy());
        break;
      case 5: {
        const int x = pick(kW + 4) - 2, y = pick(kH + 4) - 2;
        plot.setPenWidth(1);
        plot.point(10.0f * x, 10.0f * y, color);
        paint(model, x, y, x, y, rgb);
        break;
      }
      case 6:
      case 7: {
        // Shapes of labels and lines come from a fresh surface; which picture they land on is
        // under test.
        const float x = 10.0f * pick(kW), y = 10.0f * pick(kH);
        const int shape = pick(4);  // a label, a vertical, a horizontal or a slanted line
        const float x2 = shape == 1 ? x : 10.0f * pick(kW) + 5;
        const float y2 = shape == 2 ? y : 10.0f * pick(kH) + 5;
        const int pen = 1 + pick(3);
        auto draw = [&](QtPlot& p) {
          p.setPenWidth(pen);
          if (shape == 0)
            p.text(x, y, "km", color);
          else
            p.line(x, y, x2, y2, color);
        };
        QtPlot stamp(kW, kH);
        draw(stamp);
        draw(plot);
        const QImage& drawn = stamp.shown();
        for (int py = 0; py < kH; ++py)
          for (int px = 0; px < kW; ++px)
            if (drawn.pixel(px, py) != kBlack) model.setPixel(px, py, rgb);
        break;
      }
      default: {
        const int x = pick(kW), y = pick(kH), w = pick(8), h = pick(8);
        plot.box(10.0f * x, 10.0f * y, 10.0f * (x + w), 10.0f * (y + h), color);
        paint(model, x, y, x + w, y + h, rgb);
      }
    }
    if (pick(25) == 0) {
      ASSERT_EQ(plot.shown(), modelShown) << "step " << step;
      ASSERT_EQ(plot.persistent(), modelPersistent) << "step " << step;
    }
  }
  ASSERT_GT(copies.size(), 50u);
  for (size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i].first, copies[i].second) << i;
}

// A full redraw after another draws in the image the screen showed, the one still in the cache,
// and leaves the other image as it was.
TEST(QtPlot, AWholePictureIsDrawnInTheImageShown) {
  QtPlot plot(128, 69);
  plot.beginWholePicture();
  plot.clear();
  plot.box(0, 0, 640, 345, 2);
  plot.setPersistent(false);
  const uchar* const shownBits = plot.shown().constBits();
  for (int color : {3, 4}) {
    plot.beginWholePicture();
    plot.clear();
    plot.box(0, 0, 640, 345, color);
    plot.setPersistent(false);
    EXPECT_EQ(plot.shown().constBits(), shownBits) << color;
    EXPECT_EQ(plot.shown().pixel(10, 10), rgbOf(color));
  }
  EXPECT_EQ(plot.persistent(), plot.shown());
  // Drawn the other way, the picture goes to the other image.
  plot.setPersistent(true);
  plot.clear();
  plot.setPersistent(false);
  EXPECT_NE(plot.shown().constBits(), shownBits);
}

TEST(QtPlot, TextIsUnsmoothedInItsColourBelowAndRightOfItsCorner) {
  QtPlot plot(1280, 690);
  plot.text(100, 200, "25 km", 14);
  const QImage& img = plot.shown();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      if (p == kBlack) continue;
      ++n;
      EXPECT_EQ(p, rgbOf(14)) << x << "," << y;
      EXPECT_TRUE(x >= 100 && x < 160 && y >= 200 && y < 214) << x << "," << y;
    }
  EXPECT_GT(n, 20);
}

// Out-of-range, infinite and NaN coordinates: NaN draws nothing, the visible part of the rest is
// drawn, and nothing is written outside the image (run under AddressSanitizer to see that).
struct ClipCase {
  const char* name;
  std::function<void(QtPlot&)> draw;
  std::vector<QPoint> lit;  // pixels that must be drawn; none: the image must stay black
};
void PrintTo(const ClipCase& c, std::ostream* os) {
  *os << c.name;
}

class QtPlotClipping : public testing::TestWithParam<ClipCase> {};

TEST_P(QtPlotClipping, DrawsOnlyTheVisiblePart) {
  QtPlot plot(1280, 690);
  plot.setPenWidth(3);
  GetParam().draw(plot);
  const QImage& img = plot.shown();
  if (GetParam().lit.empty()) {
    EXPECT_EQ(countNot(img, kBlack), 0);
  }
  for (const QPoint& p : GetParam().lit) EXPECT_EQ(img.pixel(p), kWhite) << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QtPlotClipping,
    testing::Values(
        ClipCase{"NaNLine", [](QtPlot& p) { p.line(kNaN, 10, 100, 100, 15); }, {}},
        ClipCase{"NaNVertical", [](QtPlot& p) { p.line(10, kNaN, 10, 100, 15); }, {}},
        ClipCase{"NaNBox", [](QtPlot& p) { p.box(0, 0, 100, kNaN, 15); }, {}},
        ClipCase{"NaNPoint", [](QtPlot& p) { p.point(kNaN, kNaN, 15); }, {}},
        ClipCase{"NaNText", [](QtPlot& p) { p.text(kNaN, 10, "km", 15); }, {}},
        ClipCase{"FarText", [](QtPlot& p) { p.text(1e30f, 10, "km", 15); }, {}},
        ClipCase{"FarPoint", [](QtPlot& p) { p.point(-1e9f, 1e9f, 15); }, {}},
        ClipCase{"InfiniteVertical", [](QtPlot& p) { p.line(kInf, 5, kInf, 10, 15); }, {}},
        ClipCase{"WideHorizontal",
                 [](QtPlot& p) { p.line(-1e30f, 345, 1e30f, 345, 15); },
                 {{0, 344}, {0, 345}, {1279, 346}}},
        ClipCase{"InfiniteVerticalSpan",
                 [](QtPlot& p) { p.line(640, -kInf, 640, kInf, 15); },
                 {{640, 0}, {640, 689}}},
        ClipCase{"DiagonalThroughCentre",
                 [](QtPlot& p) { p.line(-1280, -690, 2560, 1380, 15); },
                 {{640, 345}, {0, 0}, {1279, 689}}},
        ClipCase{"InfiniteDiagonal",
                 [](QtPlot& p) { p.line(-kInf, -kInf, kInf, kInf, 15); },
                 {{345, 345}}},
        ClipCase{
            "BoxOverTopLeft", [](QtPlot& p) { p.box(-100, -100, 10, 10, 15); }, {{0, 0}, {10, 10}}},
        ClipCase{"BoxOverBottomRight",
                 [](QtPlot& p) { p.box(1200, 600, 5000, 5000, 15); },
                 {{1279, 689}, {1200, 600}}},
        ClipCase{"PointInCorner", [](QtPlot& p) { p.point(1279.5f, 689.5f, 15); }, {{1279, 689}}},
        ClipCase{"WidePenAtEdge",
                 [](QtPlot& p) {
                   p.setPenWidth(400);
                   p.line(-5, -5, 3, 700, 15);
                   p.point(1280, 690, 15);
                 },
                 {{0, 0}, {1279, 689}}}),
    [](const testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

// How thick a one-pixel-cell line comes out: pen 1 gives one pixel, pen 2 two (three along a row
// through a 45-degree line, where the squares of successive steps overlap).
struct PenCase {
  const char* name;
  float x1, y1, x2, y2;
  bool across;  // measure along a row (true) or down a column
  int probe;    // that row or column
  int width1, width2;
};
void PrintTo(const PenCase& c, std::ostream* os) {
  *os << c.name;
}

class QtPlotPenWidth : public testing::TestWithParam<PenCase> {};

TEST_P(QtPlotPenWidth, WidensLines) {
  const PenCase& c = GetParam();
  for (int pen : {1, 2}) {
    QtPlot plot(1280, 690);
    plot.setPenWidth(pen);
    plot.line(c.x1, c.y1, c.x2, c.y2, 15);
    int n = 0;
    for (int i = 0; i < (c.across ? 1280 : 690); ++i)
      n += plot.shown().pixel(c.across ? i : c.probe, c.across ? c.probe : i) == kWhite;
    EXPECT_EQ(n, pen == 1 ? c.width1 : c.width2) << "pen " << pen;
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, QtPlotPenWidth,
                         testing::Values(PenCase{"Vertical", 300, 100, 300, 200, true, 150, 1, 2},
                                         PenCase{"Horizontal", 100, 50, 900, 50, false, 400, 1, 2},
                                         PenCase{"Diagonal", 100, 100, 300, 300, true, 200, 1, 3},
                                         PenCase{"Steep", 400, 100, 420, 300, true, 200, 1, 2}),
                         [](const testing::TestParamInfo<PenCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(QtPlot, PenWidthWidensSubPixelCellsAndPoints) {
  // At the reference size a column's cell is often narrower than a pixel; the pen still counts.
  for (int pen : {1, 2, 3}) {
    QtPlot plot(633, 289);
    plot.setPenWidth(pen);
    plot.line(640, 10, 640, 100, 15);  // rows 4 to 41
    EXPECT_EQ(runsInRow(plot.shown(), 20, kWhite),
              (std::vector<PixelRun>{{316 - (pen - 1) / 2, pen}}));
    plot.point(100, 300, 15);
    EXPECT_EQ(countNot(plot.shown(), kBlack), pen * 38 + pen * pen) << "pen " << pen;
  }
}

}  // namespace
}  // namespace tovan

// The full redraw fills each pixel column's runs in one go; it must leave exactly the picture the
// straightforward painting leaves (a line up each layer column, layer by layer, and the boundary
// rule applied pixel by pixel), at every size, for ordered stacks and for craters and fills.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <set>

#include "fakes/fakes.h"
#include "model/picture.h"
#include "model/section.h"
#include "model/section_aids.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

// The window's surface, taking the layers as lines: the painting before runs.
class LinesOnly : public Plot {
 public:
  explicit LinesOnly(QtPlot& inner) : inner_(inner) {}
  void setPersistent(bool on) override { inner_.setPersistent(on); }
  void clear() override { inner_.clear(); }
  void setPenWidth(int width) override { inner_.setPenWidth(width); }
  void line(float x1, float y1, float x2, float y2, int c) override {
    inner_.line(x1, y1, x2, y2, c);
  }
  void box(float x1, float y1, float x2, float y2, int c) override {
    inner_.box(x1, y1, x2, y2, c);
  }
  void point(float x, float y, int c) override { inner_.point(x, y, c); }
  void text(float x, float y, std::string_view t, int c) override { inner_.text(x, y, t, c); }
  int pixelWidth() const override { return inner_.pixelWidth(); }
  int pixelHeight() const override { return inner_.pixelHeight(); }
  void devicePixel(int column, int row, int c) override { inner_.devicePixel(column, row, c); }

 private:
  QtPlot& inner_;
};

// A random section of `layers`: ordered stacks of thick and thin layers, craters cut through
// older layers and filled again, layers of no thickness, a few columns far off the picture.
std::unique_ptr<SimState> randomSection(unsigned seed, int layers) {
  auto st = std::make_unique<SimState>();
  st->curPhase = static_cast<int16_t>(layers);
  unsigned state = seed * 2654435761u + 1;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  };
  for (int k = 1; k <= layers; ++k) {
    st->layerColor[static_cast<size_t>(k)] = static_cast<int16_t>(1 + k % 15);
    const float thick = next() < 0.3f ? 0.3f * next() : 12 * next();
    const int craterAt = static_cast<int>(next() * 1280),
              craterWidth = static_cast<int>(next() * 90);
    const bool cut = next() < 0.4f;
    for (int x = 1; x <= kColumns; ++x) {
      const float below = st->layerTop(x, k - 1);
      float top = below + thick * (0.5f + std::sin(static_cast<float>(x * k) / 97.0f));
      if (cut && std::abs(x - craterAt) < craterWidth) top = below - 40 * next();
      if (next() < 0.002f) top = next() < 0.5f ? 1e7f : -1e7f;
      st->layerTop(x, k) = top;
    }
    if (k % 3 == 0) {
      st->ventCol[static_cast<size_t>(k)] = static_cast<int16_t>(1 + (k * 97) % 1280);
      st->ventElev[static_cast<size_t>(k)] = 30;
    }
  }
  return st;
}

// The boundary rule pixel by pixel: which layer shows in each pixel (the youngest of those whose
// line covers it), then the top of a layer under another and the side of an older layer beside a
// younger one, where the layer keeps a pixel beyond the mark.
std::set<std::pair<int, int>> boundaryRule(const SimState& st, int w, int h) {
  auto pixelOn = [](float v, int pixels, float extent) {
    return static_cast<int>(
        std::floor(std::clamp(static_cast<double>(v) * pixels / extent, -1e9, 1e9)));
  };
  std::vector<std::vector<int>> owner(static_cast<size_t>(w), std::vector<int>(h, 0));
  for (int x = 1; x <= kColumns; ++x) {
    const int c0 = pixelOn(static_cast<float>(x), w, 1280);
    const int c1 = std::min(std::max(c0 + 1, pixelOn(static_cast<float>(x + 1), w, 1280)), w);
    for (int k = 1; k <= st.curPhase; ++k) {
      const float below = st.layerTop(x, k - 1), top = st.layerTop(x, k);
      if (!(top > below)) continue;
      const int r0 = std::max(pixelOn(600 - top, h, 690), 0);
      const int r1 = std::min(pixelOn(600 - below, h, 690) + 1, h);
      for (int c = c0; c < c1; ++c)
        for (int r = r0; r < r1; ++r) owner[c][r] = std::max(owner[c][r], k);
    }
  }
  std::set<std::pair<int, int>> marked;
  auto at = [&](int c, int r) { return c >= 0 && c < w ? owner[c][r] : 0; };
  for (int c = 0; c < w; ++c)
    for (int r = 0; r < h; ++r) {
      const int layer = at(c, r);
      if (layer == 0) continue;
      const bool top =
          r > 0 && r + 1 < h && at(c, r - 1) != 0 && at(c, r - 1) != layer && at(c, r + 1) == layer;
      const int l = at(c - 1, r), rt = at(c + 1, r);
      if (top || (l > layer && rt == layer) || (rt > layer && l == layer)) marked.emplace(c, r);
    }
  return marked;
}

struct Size {
  int w, h;
};
void PrintTo(const Size& s, std::ostream* out) {
  *out << s.w << "x" << s.h;
}
class SectionRuns : public ::testing::TestWithParam<Size> {};

TEST_P(SectionRuns, PaintTheSamePictureAsLines) {
  const auto [w, h] = GetParam();
  for (unsigned seed = 1; seed <= 3; ++seed) {
    const auto st = randomSection(seed, seed == 1 ? 100 : 30);
    for (const bool aids : {false, true})
      for (const bool patterns : {false, true})
        for (const bool white : {false, true}) {
          SectionAids asked;
          asked.elevationScale = asked.layerBoundaries = aids;
          // The patterns lie between the layers and their boundaries.
          asked.patterns = patterns;
          QtPlot fast(w, h), plain(w, h);
          paintPicture(*st, fast, white, asked);
          LinesOnly lines(plain);
          paintPicture(*st, lines, white, asked);
          ASSERT_TRUE(fast.fillsRuns());
          EXPECT_TRUE(fast.shown() == plain.shown())
              << "seed " << seed << (aids ? ", aids" : "") << (patterns ? ", patterns" : "")
              << (white ? ", white" : "");
        }
  }
}

TEST_P(SectionRuns, MarkTheBoundariesOfTheRule) {
  const auto [w, h] = GetParam();
  for (unsigned seed = 1; seed <= 3; ++seed) {
    const auto st = randomSection(seed, seed == 1 ? 100 : 30);
    test::RecordingPlot plot;
    plot.widthPx = w;
    plot.heightPx = h;
    drawLayerBoundaries(*st, plot);
    std::set<std::pair<int, int>> drawn;
    for (const auto& c : plot.only("pixel"))
      drawn.emplace(static_cast<int>(c.x1), static_cast<int>(c.y1));
    const auto expected = boundaryRule(*st, w, h);
    EXPECT_GT(expected.size(), 100u) << "seed " << seed;
    EXPECT_TRUE(drawn == expected) << "seed " << seed << ": " << drawn.size() << " drawn, "
                                   << expected.size() << " by the rule";
  }
}

// Tops in quarters of a unit, as files and flat ground give them, fall on pixel edges wherever the
// height is a multiple of 690 / 4; at other heights the floats nearest an edge lie a hair to either
// side of it. Each such row must still be the one the lines give.
TEST(SectionRunsOnEdges, PaintTheSamePictureAsLines) {
  for (const Size size :
       {Size{1280, 690}, Size{2560, 1380}, Size{1920, 345}, Size{1920, 1080}, Size{1999, 1003}}) {
    auto st = randomSection(4, 60);
    const bool exactScale = size.h % 345 == 0;
    for (int k = 1; k <= st->curPhase; ++k)
      for (int x = 1; x <= kColumns; ++x) {
        float& top = st->layerTop(x, k);
        if (exactScale) {
          top = std::round(top * 4) / 4;
        } else if (std::abs(top) < 600) {
          const double edge = std::round((600.0 - top) * size.h / 690) * 690 / size.h;
          top = 600.0f - static_cast<float>(edge);
        }
      }
    for (const bool aids : {false, true}) {
      SectionAids asked;
      asked.elevationScale = asked.layerBoundaries = aids;
      QtPlot fast(size.w, size.h), plain(size.w, size.h);
      paintPicture(*st, fast, false, asked);
      LinesOnly lines(plain);
      paintPicture(*st, lines, false, asked);
      EXPECT_TRUE(fast.shown() == plain.shown())
          << size.w << "x" << size.h << (aids ? ", aids" : "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SectionRuns,
                         ::testing::Values(Size{633, 289}, Size{1280, 690}, Size{1999, 1003},
                                           Size{1920, 1080}, Size{200, 90}, Size{3000, 1500}));

}  // namespace
}  // namespace tovan

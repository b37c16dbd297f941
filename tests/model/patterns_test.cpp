// Options > Patterns: a texture of its own over every deposit, fixed to the section.
#include "model/patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "fakes/fakes.h"
#include "model/kind_table.h"
#include "model/layer_rows.h"
#include "model/section.h"

namespace tovan {
namespace {

// The grey a greyscale copy makes of a palette colour, 0 to 255.
double grey(int colour) {
  const uint32_t rgb = paletteRgb(colour);
  return 0.299 * ((rgb >> 16) & 255) + 0.587 * ((rgb >> 8) & 255) + 0.114 * (rgb & 255);
}

// The deposits a section can show, each once.
std::vector<const Deposit*> deposits() {
  std::vector<const Deposit*> out;
  for (const KindRow& row : kindRows()) out.push_back(&row.deposit);
  out.push_back(&kDiatremeFill);
  out.push_back(&kSediments);
  return out;
}

TEST(Patterns, EveryDepositHasATextureOfItsOwnThatStandsOutOfItsColoursInGrey) {
  std::set<Pattern> seen;
  for (const Deposit* d : deposits()) {
    EXPECT_NE(d->pattern, Pattern::None) << d->name;
    EXPECT_TRUE(seen.insert(d->pattern).second) << d->name << " shares its pattern";
    for (int i = 0; i < d->colourCount; ++i) {
      const int colour = d->colours[static_cast<size_t>(i)];
      EXPECT_EQ(patternOfColour(colour), d->pattern) << d->name;
      // Ink and ground far apart in grey: the texture survives a photocopy.
      EXPECT_GE(std::abs(grey(patternInk(colour)) - grey(colour)), 100.0) << d->name;
    }
  }
  EXPECT_EQ(patternOfColour(colour::kBlue), Pattern::None);  // no deposit's colour
  EXPECT_EQ(patternOfColour(-1), Pattern::None);
}

// At the smallest picture the window shows and at full size: each pattern inks enough of its
// deposit to be seen and leaves most of it to its colour, whatever the scale.
TEST(Patterns, EachInksASmallShareOfItsDepositAtEverySize) {
  struct Size {
    int w, h;
  } sizes[] = {{633, 289}, {1280, 690}, {1900, 1000}};
  for (const Deposit* d : deposits())
    for (const Size& s : sizes) {
      long long inked = 0, all = 0;
      for (int r = 0; r < s.h; ++r)
        for (int p = 0; p < s.w; ++p, ++all)
          inked += patternInks(d->pattern, (p + 0.5) * 1280.0 / s.w, (r + 0.5) * 690.0 / s.h);
      const double share = static_cast<double>(inked) / static_cast<double>(all);
      EXPECT_GE(share, 0.05) << d->name << " at " << s.w;
      EXPECT_LE(share, 0.45) << d->name << " at " << s.w;
    }
}

// A surface of palette indices that fills runs, as the window's does. What is not a layer or
// its ink (the scale, the vents, text) is left out.
class Raster : public Plot {
 public:
  Raster(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h), 0) {}
  void setPersistent(bool) override {}
  void clear() override { std::fill(px_.begin(), px_.end(), 0); }
  void setPenWidth(int) override {}
  void line(float, float, float, float, int) override {}
  void box(float, float, float, float, int) override {}
  void point(float, float, int) override {}
  void text(float, float, std::string_view, int) override {}
  int pixelWidth() const override { return w_; }
  int pixelHeight() const override { return h_; }
  void devicePixel(int c, int r, int color) override {
    if (c >= 0 && c < w_ && r >= 0 && r < h_) px_[static_cast<size_t>(r * w_ + c)] = color;
  }
  void fillRuns(int c0, int c1, const PixelRun* runs, size_t count) override {
    for (int c = c0; c < c1; ++c)
      for (size_t i = 0; i < count; ++i)
        for (int r = runs[i].row0; r < runs[i].row1; ++r) devicePixel(c, r, runs[i].color);
  }
  bool fillsRuns() const override { return true; }
  int at(int c, int r) const { return px_[static_cast<size_t>(r * w_ + c)]; }
  const std::vector<int>& pixels() const { return px_; }

 private:
  int w_, h_;
  std::vector<int> px_;
};

// The layer each pixel shows (0 for none), as the redraw paints them.
std::vector<int> layerOfPixels(const SimState& st, int w, int h) {
  std::vector<int> out(static_cast<size_t>(w * h), 0);
  LayerRows rows(st, w, h);
  for (size_t i = 0; i < rows.cells().size(); ++i)
    for (const LayerRun& run : rows.keptRuns(i))
      for (int c = rows.cells()[i].c0; c < rows.cells()[i].c1; ++c)
        for (int r = run.row0; r < run.row1; ++r) out[static_cast<size_t>(r * w + c)] = run.layer;
  return out;
}

struct SamplePatterns : test::StartedProgram {
  static constexpr int kW = 633, kH = 289;  // the window's first size
  Raster raster{kW, kH};
  void SetUp() override {
    test::StartedProgram::SetUp();
    rig.process.folder = std::getenv("TOVAN_BIN_DIR");
    f.mnuSample.click();
    ASSERT_GT(st.curPhase, 30);
  }
  std::vector<int> picture() {
    paintSection(st, raster, aidsOf(f));
    return raster.pixels();
  }
};

TEST_F(SamplePatterns, OnTheyInkOnlyTheLayersOffThePictureIsAsBefore) {
  EXPECT_FALSE(f.mnuPatterns.checked());
  const std::vector<int> plain = picture();
  f.mnuPatterns.click();
  ASSERT_TRUE(f.mnuPatterns.checked());
  const std::vector<int> patterned = picture();
  const std::vector<int> layers = layerOfPixels(st, kW, kH);
  long long inked = 0, layerPixels = 0;
  for (int r = 0; r < kH; ++r)
    for (int c = 0; c < kW; ++c) {
      const size_t i = static_cast<size_t>(r * kW + c);
      if (layers[i] == 0) {
        ASSERT_EQ(patterned[i], plain[i]) << "outside the layers at " << c << "," << r;
        continue;
      }
      const int colour = st.layerColor[static_cast<size_t>(layers[i])];
      ++layerPixels;
      // Each pixel takes the ink of the point of the section at its centre.
      const bool ink =
          patternInks(patternOfColour(colour), (c + 0.5) * 1280.0 / kW, (r + 0.5) * 690.0 / kH);
      ASSERT_EQ(patterned[i], ink ? patternInk(colour) : colour) << c << "," << r;
      inked += ink;
    }
  EXPECT_GT(inked, layerPixels / 20);
  f.mnuPatterns.click();
  EXPECT_EQ(picture(), plain);
}

// A younger layer laid over part of the sample moves where the older layers' runs begin; what
// still shows of them keeps its ink, pixel for pixel.
TEST_F(SamplePatterns, TheInkStaysPutWhenALayerIsLaidOver) {
  f.mnuPatterns.click();
  const std::vector<int> before = picture();
  const std::vector<int> layersBefore = layerOfPixels(st, kW, kH);
  const int k = ++st.curPhase;
  st.layerColor[static_cast<size_t>(k)] = colour::kYellow;
  for (int x = 1; x <= kColumns; ++x)
    st.layerTop(x, k) = st.layerTop(x, k - 1) + (x > 300 && x < 900 ? 15.0f : 0.0f);
  const std::vector<int> after = picture();
  const std::vector<int> layersAfter = layerOfPixels(st, kW, kH);
  long long kept = 0, covered = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    if (layersAfter[i] == k) ++covered;
    if (layersBefore[i] == 0 || layersAfter[i] != layersBefore[i]) continue;
    ++kept;
    ASSERT_EQ(after[i], before[i]) << "pixel " << i % kW << "," << i / kW;
  }
  long long shown = 0;
  for (int layer : layersBefore) shown += layer != 0;
  EXPECT_GT(kept, shown * 9 / 10);
  EXPECT_GT(covered, 1000);
}

}  // namespace
}  // namespace tovan

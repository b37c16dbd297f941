#include "model/section_aids.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/kinds.h"
#include "model/section.h"
#include "model/sim_state.h"
#include "platform/plot.h"

namespace tovan {
namespace {

constexpr int16_t kNoLayer = 0;  // sky, gaps and the basement: nothing a boundary parts

// The pixel that user coordinate v falls in on an axis of `pixels` over `extent` units, as the
// surfaces place it: v * pixels is exact in double, so its floor after the division is too.
int pixelOn(float v, int pixels, float extent) {
  const double p = static_cast<double>(v) * pixels / static_cast<double>(extent);
  return static_cast<int>(std::floor(std::clamp(p, -1e9, 1e9)));
}

// Which layer shows in each pixel of the picture, one pixel column at a time, as the layers of
// the section are painted: layer k over the layers below it, column by column, so in every pixel
// the highest layer painted there.
class LayerRaster {
 public:
  LayerRaster(const SimState& st, int width, int height) : st_(st), width_(width), height_(height) {
    for (int x = 1; x <= kColumns; ++x) {
      const int lo = pixelOn(static_cast<float>(x), width, kPlotWidth);
      const int hi = std::max(lo + 1, pixelOn(static_cast<float>(x + 1), width, kPlotWidth));
      spans_.push_back({x, lo, hi});
    }
  }

  // The owners of pixel column `p`, top row first.
  void column(int p, std::vector<int16_t>& owners) {
    owners.assign(static_cast<size_t>(height_), kNoLayer);
    while (first_ < spans_.size() && spans_[first_].hi <= p) ++first_;
    for (size_t i = first_; i < spans_.size() && spans_[i].lo <= p; ++i)
      if (spans_[i].hi > p) paint(spans_[i].x, owners);
  }

 private:
  struct Span {
    int x, lo, hi;  // user column x covers pixel columns [lo, hi)
  };

  void paint(int x, std::vector<int16_t>& owners) const {
    for (int k = 1; k <= st_.curPhase; ++k) {
      const float below = st_.layerTop(x, k - 1), top = st_.layerTop(x, k);
      if (!(top > below)) continue;
      const int r0 = std::max(pixelOn(kDatumY - top, height_, kPlotHeight), 0);
      const int r1 = std::min(pixelOn(kDatumY - below, height_, kPlotHeight) + 1, height_);
      for (int r = r0; r < r1; ++r) {
        int16_t& owner = owners[static_cast<size_t>(r)];
        owner = std::max(owner, static_cast<int16_t>(k));
      }
    }
  }

  const SimState& st_;
  int width_, height_;
  std::vector<Span> spans_;
  size_t first_ = 0;
};

}  // namespace

void drawLayerBoundaries(const SimState& st, Plot& plot) {
  const int width = plot.pixelWidth(), height = plot.pixelHeight();
  if (width <= 0 || height <= 0 || st.curPhase < 1) return;
  plot.setPenWidth(1);
  LayerRaster raster(st, width, height);
  // The column before, this one and the next.
  std::vector<int16_t> left, here, right;
  raster.column(0, here);
  if (width > 1) raster.column(1, right);
  const std::vector<int16_t> none(static_cast<size_t>(height), kNoLayer);
  for (int p = 0; p < width; ++p) {
    const std::vector<int16_t>& l = p > 0 ? left : none;
    const std::vector<int16_t>& r = p + 1 < width ? right : none;
    for (int row = 0; row < height; ++row) {
      const auto i = static_cast<size_t>(row);
      const int16_t layer = here[i];
      if (layer == kNoLayer) continue;
      // The top of a layer under another, where the layer keeps a pixel below the line.
      const bool top = row > 0 && row + 1 < height && here[i - 1] != kNoLayer &&
                       here[i - 1] != layer && here[i + 1] == layer;
      // The side of an older layer beside a younger one, where it keeps a pixel beyond the line.
      const bool side = (l[i] > layer && r[i] == layer) || (r[i] > layer && l[i] == layer);
      if (top || side) plot.devicePixel(p, row, colour::kBlack);
    }
    left.swap(here);
    here.swap(right);
    if (p + 2 < width) raster.column(p + 2, right);
  }
}

void drawElevationScale(Plot& plot, int ink) {
  plot.setPenWidth(1);
  plot.line(1, kDatumY, 1, 0, ink);
  for (int units = 25; static_cast<float>(units) < kDatumY; units += 25) {
    const float y = kDatumY - static_cast<float>(units);
    const bool labelled = units % 50 == 0;
    plot.line(1, y, labelled ? 12.f : 6.f, y, ink);
    if (labelled) plot.text(6, y + 1, std::to_string(units * 20) + " m", colour::kBrightWhite);
  }
}

}  // namespace tovan

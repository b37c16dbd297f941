#include "model/section_aids.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "model/core_sample.h"
#include "model/kinds.h"
#include "model/section.h"
#include "model/sim_state.h"
#include "platform/plot.h"

namespace tovan {
namespace {

constexpr int kSky = INT_MAX;  // younger than every layer: nothing lies on it

// A column from the sky down: what owns each stretch of elevation, sky included.
struct Stretch {
  int owner;  // layer number, 0 the basement, kSky above the ground and in gaps
  float top, bottom;
};

void stretchesOf(const std::vector<CoreBand>& bands, std::vector<Stretch>& out) {
  out.clear();
  float above = INFINITY;
  for (const CoreBand& band : bands) {
    if (band.top < above) out.push_back({kSky, above, band.top});
    out.push_back({band.layer, band.top, band.bottom});
    above = band.bottom;
  }
}

void line(Plot& plot, int x, float top, float bottom) {
  const float fx = static_cast<float>(x);
  plot.line(fx, kDatumY - top, fx, kDatumY - bottom, colour::kBlack);
}

// Where two neighbouring columns differ in what owns an elevation, the side of the older owner is
// a boundary of it.
void drawSides(Plot& plot, int left, const std::vector<Stretch>& a, const std::vector<Stretch>& b) {
  size_t i = 0, j = 0;
  float top = INFINITY;
  while (i < a.size() && j < b.size()) {
    const float bottom = std::max(a[i].bottom, b[j].bottom);
    const int older = std::min(a[i].owner, b[j].owner);
    if (a[i].owner != b[j].owner && older != 0 && std::isfinite(top))
      line(plot, a[i].owner == older ? left : left + 1, top, bottom);
    top = bottom;
    if (a[i].bottom == bottom) ++i;
    if (b[j].bottom == bottom) ++j;
  }
}

}  // namespace

void drawLayerBoundaries(const SimState& st, Plot& plot) {
  plot.setPenWidth(1);
  std::vector<Stretch> previous, current;
  CoreScratch scratch;
  std::vector<CoreBand> bands;
  for (int x = 1; x <= kColumns; ++x) {
    drillCore(st, x, scratch, bands);
    for (const CoreBand& band : bands)
      if (band.layer > 0) line(plot, x, band.top, band.top);
    stretchesOf(bands, current);
    if (x > 1) drawSides(plot, x - 1, previous, current);
    previous.swap(current);
  }
}

void drawElevationScale(Plot& plot, int ink) {
  plot.setPenWidth(1);
  plot.line(1, kDatumY, 1, 0, ink);
  for (int units = 25; units < kDatumY; units += 25) {
    const float y = kDatumY - static_cast<float>(units);
    const bool labelled = units % 50 == 0;
    plot.line(1, y, labelled ? 12.f : 6.f, y, ink);
    if (labelled) plot.text(6, y + 1, std::to_string(units * 20) + " m", colour::kBrightWhite);
  }
}

}  // namespace tovan

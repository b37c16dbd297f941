#include "model/core_sample.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/deposit_kinds.h"
#include "model/kinds.h"
#include "model/section.h"
#include "model/sim_state.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

constexpr float kBottomless = -std::numeric_limits<float>::infinity();

// The pieces of each layer that show, found from the youngest layer down: a layer shows where no
// younger one was drawn over it. `covered` holds what the younger layers cover, disjoint and in
// order (bottom, top).
void visiblePieces(const SimState& st, int x, CoreScratch& scratch) {
  const int n = std::clamp<int>(st.curPhase, 0, kMaxLayers);
  std::vector<CoreBand>& pieces = scratch.pieces;
  std::vector<CoreScratch::Span>& covered = scratch.covered;
  pieces.clear();
  covered.clear();
  for (int k = n; k >= 1; --k) {
    const float bottom = st.layerTop(x, k - 1), top = st.layerTop(x, k);
    if (!(top > bottom)) continue;
    const int colour = st.layerColor[static_cast<size_t>(k)];
    float from = bottom;
    for (const auto& c : covered) {
      if (c.top <= from) continue;
      if (c.bottom >= top) break;
      if (c.bottom > from) pieces.push_back({k, colour, c.bottom, from});
      from = c.top;
      if (from >= top) break;
    }
    if (from < top) pieces.push_back({k, colour, top, from});
    // The layer's span joins what is covered, with every span it meets.
    auto first = std::find_if(covered.begin(), covered.end(),
                              [&](const CoreScratch::Span& c) { return c.top >= bottom; });
    CoreScratch::Span merged{bottom, top};
    auto last = first;
    for (; last != covered.end() && last->bottom <= top; ++last)
      merged = {std::min(merged.bottom, last->bottom), std::max(merged.top, last->top)};
    if (first == last) {
      covered.insert(first, merged);
    } else {
      *first = merged;
      covered.erase(first + 1, last);
    }
  }
  std::sort(pieces.begin(), pieces.end(),
            [](const CoreBand& a, const CoreBand& b) { return a.top > b.top; });
}

std::string kmText(int column, int decimals) {
  return formatFixed(column / 50.0, decimals) + " km";
}

}  // namespace

bool CoreBand::bottomless() const {
  return bottom == kBottomless;
}

void drillCore(const SimState& st, int column, CoreScratch& scratch, std::vector<CoreBand>& bands) {
  visiblePieces(st, std::clamp(column, 1, kColumns), scratch);
  bands.clear();
  // The basement strip shows from the datum down wherever no deposit is drawn over it; above the
  // datum nothing but deposits shows.
  auto basementDownTo = [&](float from, float to) {
    from = std::min(from, 0.0f);
    if (from > to) bands.push_back({0, colour::kBlue, from, to});
  };
  float above = 0;  // the bottom of what was listed last, or the datum before anything
  for (const CoreBand& piece : scratch.pieces) {
    if (bands.empty() || above > piece.top) basementDownTo(bands.empty() ? 0.0f : above, piece.top);
    bands.push_back(piece);
    above = piece.bottom;
  }
  bands.push_back(
      {0, colour::kBlue, scratch.pieces.empty() ? 0.0f : std::min(above, 0.0f), kBottomless});
}

std::vector<CoreBand> drillCore(const SimState& st, int column) {
  CoreScratch scratch;
  std::vector<CoreBand> bands;
  drillCore(st, column, scratch, bands);
  return bands;
}

int columnAtKm(double km) {
  if (std::isnan(km)) return 1;
  const double column = roundHalfEven(std::clamp(km * 50.0, 1.0, static_cast<double>(kColumns)));
  return static_cast<int>(column);
}

int columnAtX(float x) {
  if (std::isnan(x)) return 1;
  return static_cast<int>(std::clamp(std::floor(x), 1.0f, static_cast<float>(kColumns)));
}

std::string coreTitle(int column) {
  return "Drill Core at " + kmText(std::clamp(column, 1, kColumns), 1);
}

long long tenthsOfMetre(float units) {
  return static_cast<long long>(roundHalfEven(static_cast<double>(units) * 200.0));
}

std::string metresText(long long tenths) {
  const bool negative = tenths < 0;
  const unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(tenths)
                                                : static_cast<unsigned long long>(tenths);
  // Appended piece by piece: at -O3, GCC 12 warns of an overlapping copy in a literal + temporary
  // string, which cannot overlap.
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / 10);
  if (magnitude % 10 != 0) {
    text += '.';
    text += std::to_string(magnitude % 10);
  }
  return text;
}

std::vector<CoreRow> coreRows(const std::vector<CoreBand>& bands) {
  std::vector<CoreRow> rows;
  rows.reserve(bands.size());
  for (const CoreBand& band : bands) {
    CoreRow row;
    row.layer = band.layer;
    row.kind = depositKind(band.layer, band.colour);
    const long long top = tenthsOfMetre(band.top);
    row.top = metresText(top);
    if (!band.bottomless()) row.thickness = metresText(top - tenthsOfMetre(band.bottom));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string coreLine(const CoreRow& row) {
  return std::to_string(row.layer) + "," + row.kind + "," + row.top + "," + row.thickness;
}

std::string coreCsv(const std::vector<CoreRow>& rows) {
  std::string csv = "Layer,Kind,Top (m),Thickness (m)\n";
  for (const CoreRow& row : rows) csv += coreLine(row) + "\n";
  return csv;
}

namespace {

Text describe(int column, float elevation, const CoreBand* band, const ReadoutOptions& options) {
  Text place = phrase("Tovan", "%1, %2 m")
                   .arg(kmText(column, 2))
                   .arg(metresText(10 * static_cast<long long>(roundHalfEven(elevation * 20.0))));
  if (!band || options.placeOnly) return place;
  if (band->layer == 0) return phrase("Tovan", "%1\nBasement").arg(std::move(place));
  const long long thickness = tenthsOfMetre(band->top) - tenthsOfMetre(band->bottom);
  const Text kind(kTovan, std::string(depositKind(band->layer, band->colour)));
  if (options.label)
    return phrase("Tovan", "%1\n%2: %3, %4 m thick")
        .arg(std::move(place))
        .arg(options.label(band->layer))
        .arg(kind)
        .arg(metresText(thickness));
  return phrase("Tovan", "%1\nLayer %2: %3, %4 m thick")
      .arg(std::move(place))
      .arg(std::to_string(band->layer))
      .arg(kind)
      .arg(metresText(thickness));
}

// The layer the renderer shows in the row: the youngest drawn from below `high` up past `low`.
int layerInRow(const SimState& st, int x, float low, float high) {
  for (int k = std::clamp<int>(st.curPhase, 0, kMaxLayers); k >= 1; --k) {
    const float bottom = st.layerTop(x, k - 1), top = st.layerTop(x, k);
    if (top > bottom && top > low && bottom <= high) return k;
  }
  return 0;
}

}  // namespace

std::string readoutAt(const SimState& st, int column, float low, float high) {
  return readoutTextAt(st, column, low, high).english();
}

Text readoutTextAt(const SimState& st, int column, float low, float high,
                   const ReadoutOptions& options) {
  column = std::clamp(column, 1, kColumns);
  if (low > high) std::swap(low, high);
  const float middle = (low + high) / 2;
  const std::vector<CoreBand> bands = drillCore(st, column);
  const int layer = layerInRow(st, column, low, high);
  if (layer == 0) {
    // Where no layer shows, the ground below the datum is the basement.
    const CoreBand* band = middle <= 0 ? &bands.back() : nullptr;
    for (const CoreBand& b : bands)
      if (b.layer == 0 && b.bottom < middle && middle <= b.top) band = &b;
    return describe(column, middle, band, options);
  }
  // The layer's band nearest the row: a layer shows in pieces where a younger one cut it.
  const CoreBand* nearest = nullptr;
  float distance = INFINITY;
  for (const CoreBand& b : bands) {
    if (b.layer != layer) continue;
    const float d = std::max({b.bottom - middle, middle - b.top, 0.0f});
    if (d < distance) nearest = &b, distance = d;
  }
  return describe(column, middle, nearest, options);
}

std::string readoutAtPoint(const SimState& st, float x, float y) {
  return readoutAt(st, columnAtX(x), kDatumY - y, kDatumY - y);
}

std::string readoutOfColumn(const SimState& st, int column) {
  return readoutTextOfColumn(st, column).english();
}

Text readoutTextOfColumn(const SimState& st, int column) {
  column = std::clamp(column, 1, kColumns);
  const std::vector<CoreBand> bands = drillCore(st, column);
  return describe(column, bands.front().top, &bands.front(), {});
}

}  // namespace tovan

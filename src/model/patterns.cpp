#include "model/patterns.h"

#include <array>
#include <cmath>
#include <vector>

#include "model/kind_table.h"
#include "model/layer_rows.h"
#include "model/sim_state.h"
#include "platform/plot.h"

namespace tovan {
namespace {

// A rectangle of ink in a tile, in user units from the tile's top left corner.
struct Mark {
  double x, y, w, h;
};

// Tiles w by h laid in rows from the picture's top left; each row of tiles is moved right by
// `stagger` from the one above, so that the marks do not line up into columns. Marks are at
// least 2.5 units across: at the smallest picture the window shows (a pixel about 2 by 2.4
// units) each still covers a pixel centre.
struct Tiling {
  double w, h;
  double stagger;
  std::array<Mark, 4> marks;
  int markCount;
};

constexpr double kInk = 2.5;  // the width of a line of ink

constexpr Tiling kFineDots{5, 5, 2.5, {{{0, 0, kInk, kInk}}}, 1};
constexpr Tiling kCoarseDots{14, 12, 7, {{{0, 0, 4, 3.5}}}, 1};
constexpr Tiling kDashes{16, 8, 8, {{{0, 0, 8, kInk}}}, 1};
constexpr Tiling kUprightDashes{8, 14, 4, {{{0, 0, kInk, 7}}}, 1};
constexpr Tiling kFlow{24, 8, 9, {{{0, 0, 14, kInk}, {15, 4, 7, kInk}}}, 2};
constexpr Tiling kBlocks{
    20,
    14,
    10,
    {{{0, 0, 14, kInk}, {0, 10 - kInk, 14, kInk}, {0, 0, kInk, 10}, {14 - kInk, 0, kInk, 10}}},
    4};
constexpr Tiling kFineLines{1, 6, 0, {{{0, 0, 1, kInk}}}, 1};
constexpr Tiling kCrosses{14, 12, 7, {{{0, 3, 8.5, kInk}, {3, 0, kInk, 8.5}}}, 2};

const Tiling* tilingOf(Pattern pattern) {
  switch (pattern) {
    case Pattern::FineDots:
      return &kFineDots;
    case Pattern::CoarseDots:
      return &kCoarseDots;
    case Pattern::Dashes:
      return &kDashes;
    case Pattern::UprightDashes:
      return &kUprightDashes;
    case Pattern::Flow:
      return &kFlow;
    case Pattern::Blocks:
      return &kBlocks;
    case Pattern::FineLines:
      return &kFineLines;
    case Pattern::Crosses:
      return &kCrosses;
    case Pattern::None:
      break;
  }
  return nullptr;
}

bool inks(const Tiling& t, double x, double y) {
  const double row = std::floor(y / t.h);
  const double ly = y - row * t.h;
  double lx = std::fmod(x - row * t.stagger, t.w);
  if (lx < 0) lx += t.w;
  for (int i = 0; i < t.markCount; ++i) {
    const Mark& m = t.marks[static_cast<size_t>(i)];
    if (lx >= m.x && lx < m.x + m.w && ly >= m.y && ly < m.y + m.h) return true;
  }
  return false;
}

}  // namespace

bool patternInks(Pattern pattern, double x, double y) {
  const Tiling* t = tilingOf(pattern);
  return t && inks(*t, x, y);
}

Pattern patternOfColour(int colour) {
  return depositOfColour(colour).pattern;
}

int patternInk(int colour) {
  const uint32_t rgb = paletteRgb(colour);
  const auto r = (rgb >> 16) & 0xFFu, g = (rgb >> 8) & 0xFFu, b = rgb & 0xFFu;
  // The grey a greyscale copy makes of the colour (ITU-R BT.601 weights), out of 1000 x 255.
  return 299 * r + 587 * g + 114 * b >= 128 * 1000 ? colour::kBlack : colour::kBrightWhite;
}

void drawPatterns(const SimState& st, LayerRows& rows, Plot& plot) {
  const int width = plot.pixelWidth(), height = plot.pixelHeight();
  if (width <= 0 || height <= 0) return;
  const double unitsPerColumn = kPlotWidth / static_cast<double>(width),
               unitsPerRow = kPlotHeight / static_cast<double>(height);
  std::vector<Plot::PixelRun> ink;
  for (size_t i = 0; i < rows.cells().size(); ++i) {
    const LayerRows::Cell& cell = rows.cells()[i];
    const std::span<const LayerRun> runs = rows.keptRuns(i);
    for (int p = cell.c0; p < cell.c1; ++p) {
      const double x = (p + 0.5) * unitsPerColumn;
      ink.clear();
      for (const LayerRun& run : runs) {
        const int colour = st.layerColor[static_cast<size_t>(run.layer)];
        const Tiling* t = tilingOf(patternOfColour(colour));
        if (!t) continue;
        const int color = patternInk(colour);
        for (int r = run.row0; r < run.row1; ++r) {
          if (!inks(*t, x, (r + 0.5) * unitsPerRow)) continue;
          if (!ink.empty() && ink.back().row1 == r && ink.back().color == color)
            ++ink.back().row1;
          else
            ink.push_back({r, r + 1, color});
        }
      }
      if (!ink.empty()) plot.fillRuns(p, p + 1, ink.data(), ink.size());
    }
  }
}

}  // namespace tovan

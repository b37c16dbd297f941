// Reading the section: the drill core of a column and what lies under the pointer.
//
// A column is read as the section draws it. Layer k is drawn at column x from layerTop(x, k - 1)
// up to layerTop(x, k) where that top is higher, and a later layer is drawn over an earlier one;
// the blue basement strip lies below the datum under everything. So where a crater cut a layer
// and a later one filled it, the fill shows inside the older layers, and an older layer can show
// in two pieces. The core lists each piece that shows, from the surface down: its band.
// Elevations are in units of 20 m above the datum; columns 1 to 1280.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/texts.h"

namespace tovan {

struct SimState;

struct CoreBand {
  int layer = 0;  // 1 to curPhase; 0 for the basement
  int colour = 0;
  float top = 0;
  // Below the lowest deposit the basement goes on: that last band has no bottom (-infinity).
  float bottom = 0;
  bool bottomless() const;
};

// The bands of the column from the top down. Every band is thicker than zero. Where the section
// shows the basement strip above a deposit (a fill below the datum), a basement band lies between
// them. The last band is always the bottomless basement, its top the lowest deposit's bottom or
// the datum, whichever is lower. `column` is kept in 1 to 1280.
std::vector<CoreBand> drillCore(const SimState& st, int column);
// The same into `bands`, with room kept in `scratch` between calls, for a caller that drills every
// column (the layer boundaries).
struct CoreScratch {
  struct Span {
    float bottom, top;
  };
  std::vector<CoreBand> pieces;
  std::vector<Span> covered;
};
void drillCore(const SimState& st, int column, CoreScratch& scratch, std::vector<CoreBand>& bands);

// The column of a distance from the left edge: round(km x 50), kept in 1 to 1280.
int columnAtKm(double km);
// The column under user coordinate x (the section draws column x over [x, x + 1)), in 1 to 1280.
int columnAtX(float x);

// "Drill Core at 12.8 km": the column's distance (column / 50 km) with one decimal.
std::string coreTitle(int column);

// A row of the core's table, the numbers in metres as text: to a tenth of a metre, ".0" left off.
// A band's thickness is its top less its bottom as the table shows them, so the thicknesses add
// up to the tops exactly; the bottomless basement has no thickness (empty).
struct CoreRow {
  int layer = 0;
  std::string kind;
  std::string top;
  std::string thickness;
};
std::vector<CoreRow> coreRows(const std::vector<CoreBand>& bands);

// The table as CSV: "Layer,Kind,Top (m),Thickness (m)", then one line a row.
std::string coreCsv(const std::vector<CoreRow>& rows);
// One row as the batch prints it: "LAYER,KIND,TOP_M,THICKNESS_M".
std::string coreLine(const CoreRow& row);

// Tenths of a metre of an elevation in units, as the table rounds it (half to even).
long long tenthsOfMetre(float units);
// Tenths of a metre as text: "1240", "-12.5".
std::string metresText(long long tenths);

// What lies under the pointer, as the section shows it in a pixel row of `column` that spans the
// elevations `low` to `high`: "12.80 km, 1240 m" (the column's distance and the row's middle), and
// on a second line "Layer 7: Mafic Lava, 60 m thick" (the band of that layer there) or
// "Basement". A row shows the youngest layer that reaches into it, its bottom edge included, as
// the renderer draws it, so that even a layer thinner than a pixel can be pointed at; below the
// datum where no layer shows, the basement.
std::string readoutAt(const SimState& st, int column, float low, float high);
// The same at user coordinates (x, y) of the section (y = 600 is the datum), a row of no height.
std::string readoutAtPoint(const SimState& st, float x, float y);
// The same for a column chosen by the keyboard: at its surface, in its top band.
std::string readoutOfColumn(const SimState& st, int column);

// The readout as a composed text, to be shown in the chosen language (the functions above give
// its English). A `label` names a layer in place of "Layer 7" ("B: Mafic Lava, 60 m thick");
// `placeOnly` gives the first line alone.
struct ReadoutOptions {
  std::function<std::string(int layer)> label;
  bool placeOnly = false;
};
Text readoutTextAt(const SimState& st, int column, float low, float high,
                   const ReadoutOptions& options = {});
Text readoutTextOfColumn(const SimState& st, int column);

}  // namespace tovan

// The cross-section picture: datum at y = 600, elevation e at column x drawn at (x, 600 - e).
#pragma once

namespace tovan {

struct Core;
struct SimState;
class Plot;

constexpr float kDatumY = 600.0f;

// Redraws the whole section into the persistent picture (basement strip, km scale, every layer,
// vents and feeders), shows it, and returns the activity panel to "Dormant    ".
void redrawSection(Core& core);

// Draws, live, what was just laid at `column` between the elevations `from` and `to`: the same
// cells a redraw gives that part of the layer, in `color`, so that a growing deposit looks solid
// at every size of the picture, as it will after the redraw.
void drawLaid(Plot& plot, int column, float from, float to, int color);

// The drawing of the section alone, onto whatever target the plot has (for pictures made outside
// the window, such as an exported image).
void paintSection(const SimState& st, Plot& plot);

}  // namespace tovan

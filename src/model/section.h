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

// The drawing of the section alone, onto whatever target the plot has (for pictures made outside
// the window, such as an exported image).
void paintSection(const SimState& st, Plot& plot);

}  // namespace tovan

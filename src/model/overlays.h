// What is drawn over the section without changing it: the energy line of the last flow or
// collapse, and the vertical exaggeration the picture is shown at. Every drawing here reads the
// record and writes only to the plot.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/form.h"
#include "model/measures.h"
#include "model/sim_state.h"

namespace tovan {

class Plot;

struct ExaggerationItem {
  Control Form::*item;
  int factor;
};
inline constexpr ExaggerationItem kExaggerationItems[] = {
    {&Form::mnuVex1, 1}, {&Form::mnuVex2, 2}, {&Form::mnuVex5, 5}, {&Form::mnuVex10, 10}};

// The factor of the checked View > Vertical Exaggeration item; 1 when none is.
int exaggerationOf(const Form& f);

// The energy line to draw while Options > Overlays > Energy Line is checked, if there is one.
std::optional<EnergyLine> shownEnergyLine(const SimState& st, const Form& f);
// What is written at the line's end: the set H/L, and below it the deposit's own.
std::vector<std::string> energyLineLabels(const EnergyLine& line);

// The overlays Options has checked, over a picture shown `factor` times exaggerated: the energy
// line, dashed, from its source to where it meets the ground, with its labels at its end. What
// an exported picture draws; the window draws the same over its own picture.
void paintOverlays(const SimState& st, Plot& plot, const Form& f, int factor = 1);

// The section as a picture `factor` times exaggerated draws it: every height above the datum
// (ground, layer tops, vents) stretched. A copy for drawing only.
std::unique_ptr<SimState> exaggeratedCopy(const SimState& st, int factor);

// A metre scale up the left edge that stays true in a picture `factor` times exaggerated.
void drawTrueElevationScale(Plot& plot, int factor, int ink);

}  // namespace tovan

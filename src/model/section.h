// The cross-section picture: datum at y = 600, elevation e at column x drawn at (x, 600 - e).
#pragma once

#include "model/kinds.h"
#include "model/units.h"

namespace tovan {

struct Program;
struct Form;
struct SimState;
class Plot;

// What Options adds to the picture for reading it: a metre scale along the left edge, a thin
// black line where two layers meet (so that two flows of one colour part), and a texture over
// each deposit (model/patterns.h). All are off unless chosen: the picture is then the section
// alone.
struct SectionAids {
  bool elevationScale = false;
  bool layerBoundaries = false;
  bool patterns = false;
  int ink = colour::kBrightWhite;  // the scale's lines; its labels are text, as the km labels
};

// The aids as the Options menu has them checked.
SectionAids aidsOf(const Form& f);

// Redraws the whole section into the persistent picture (basement strip, km scale, every layer,
// vents and feeders), shows it, and returns the activity panel to "Dormant    ".
void redrawSection(Program& program);

// A vent as the section shows it: a black feeder from the datum up to `ventElev`, the ground the
// layer began on (none for a vent on or below the datum), then the red mark in the basement strip,
// rows 601 to 620, which keeps the row of pixels the two may share.
void drawVentMark(Plot& plot, int column, float ventElev);
// Of that drawing, what lies in row `row` alone: black, red or nothing. Drawn row by row at the
// pen of the whole mark, it covers no pixel the whole mark leaves alone.
void drawVentRow(Plot& plot, int column, float ventElev, int row);

// The km scale under the section: the blue basement strip, rows 601 to 660, its ticks and, below
// it, its labels in bright white. Pen 2 is left set.
void drawDistanceScale(Plot& plot);

// Draws, live, what was just laid at `column` between the elevations `from` and `to`: the same
// cells a redraw gives that part of the layer, in `color`, so that a growing deposit looks solid
// at every size of the picture, as it will after the redraw.
void drawLaid(Plot& plot, int column, float from, float to, int color);

// The drawing of the section, onto whatever target the plot has (for pictures made outside the
// window, such as an exported image), with the aids asked for.
void paintSection(const SimState& st, Plot& plot, const SectionAids& aids = {});

// Draws the persistent picture again as the options now ask, leaving the status bar and the sound
// as they are (a change of the reading aids is no redraw of the section's story).
void repaintSection(Program& program);

}  // namespace tovan

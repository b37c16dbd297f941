// The section as a picture file shows it: the drawing of the window's persistent picture, on the
// screen's black or on white paper.
#pragma once

#include "model/section.h"
#include "model/time_view.h"

namespace tovan {

struct SimState;
class Plot;

// Paints the whole section of `st` on `plot`, with the reading aids asked for. On white paper the
// background is white and the km labels, which stand on the background, are black, as is the
// elevation scale; every layer keeps its colour.
void paintPicture(const SimState& st, Plot& plot, bool white, SectionAids aids = {});

// The time view as a picture file shows it, on black or on white paper: on white the paper is
// white and the marks and the km labels are black; every deposit keeps its colour. `chosen` is the
// row framed as chosen, -1 for none.
void paintTimeViewPicture(const TimeView& view, Plot& plot, bool white, int chosen = -1);

}  // namespace tovan

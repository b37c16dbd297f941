// The reading aids the renderer adds over the section when Options asks for them.
#pragma once

namespace tovan {

struct SimState;
class Plot;

// A thin black line along the top of every band that shows (the bands of the drill core), and up
// the side of a band where its top steps down to the next column: the side is drawn in the older
// layer's column, so the line follows the layer it bounds. The basement gets none: its strip has
// an edge of its own.
void drawLayerBoundaries(const SimState& st, Plot& plot);

// A metre scale up the left edge, in `ink`: a tick every 500 m, a longer one every 1000 m with
// its label ("1000 m") just below it, in the text colour of the km labels.
void drawElevationScale(Plot& plot, int ink);

}  // namespace tovan

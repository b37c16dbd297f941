// The reading aids the renderer adds over the section when Options asks for them.
#pragma once

namespace tovan {

struct SimState;
class LayerRows;
class Plot;

// A black line one pixel wide at every size where two layers meet in the picture: along the top
// of a layer under another, and up the side of an older layer beside a younger one, each drawn
// only where the layer keeps a pixel of its own beyond the line, so that no layer is hidden by
// it. Against the sky and the basement strip, which have edges of their own, none is drawn.
void drawLayerBoundaries(const SimState& st, Plot& plot);
// The same from the rows the layers show at the plot's size, as the redraw found them.
void drawLayerBoundaries(LayerRows& rows, Plot& plot);

// A metre scale up the left edge, in `ink`: a tick every 500 m, a longer one every 1000 m with
// its label ("1000 m") just below it, in the text colour of the km labels.
void drawElevationScale(Plot& plot, int ink);

}  // namespace tovan

// The time view: the section's history as a chronostratigraphic diagram. One row per event, the
// oldest at the bottom, one cell per column on the section's distance axis (columns 1 to 1280),
// saying what that event laid down there and whether it is still in today's section. A view
// only: it is computed from what the events did to the ground and from today's layer stack, and
// changes neither.
//
// The cell rule, at column x of event i:
// - `Laid`: the event raised the ground there (after > before) and today the layer its deposit
//   went into (`layer`) still has thickness there (layerTop(x, layer) > layerTop(x, layer - 1));
// - `Removed`: the event raised the ground there, but that layer has no thickness there today (a
//   later crater, caldera, collapse, erosion or fault took it), or the layer is gone altogether
//   (above today's layer count);
// - `Cut`: the event lowered the ground there (after < before) and it is one that removes
//   (erosion, a sector collapse, an eruption's crater or caldera; not a fault, whose block drops
//   whole);
// - `Empty`: anything else, and every cell of an event that put its deposit into no layer
//   (layer 0: a fault, an opened file).
// A layer that several events laid (an eruption and the static eruptions that added to it) is
// one body of rock today: where it survives, it survives for each of them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/kinds.h"
#include "model/sim_state.h"

namespace tovan {

class Plot;

// What one event did to the section, as the time view needs it.
struct EventTrace {
  // The layer its deposit went into: the layer it opened, or for a static eruption the top layer
  // it added to; 0 for none.
  int16_t layer = 0;
  int16_t colour = 0;  // that layer's colour, a palette index
  // The ground just before and just after the event, columns 1 to 1280 (element 0 unused).
  std::array<float, kColumns + 1> before{};
  std::array<float, kColumns + 1> after{};
  // True for an event whose lowering of the ground is removal: erosion, a sector collapse, an
  // eruption (its crater or caldera). False for a fault and for an opened file.
  bool removes = false;
  // The columns where its faults cut the ground (an automatic interval may have several).
  std::vector<int16_t> faultTraces;
};

// The trace of an event from the layer stack just before it and just after it: the ground from
// each, and the layer its deposit went into: the one layer it opened, or, for an event that
// removes and opened none (a static eruption), the top layer when it raised the ground anywhere;
// none for an event that opened several (an opened file) or, removing nothing, opened none (a
// fault). `removes` and the fault traces are the caller's, who knows the event's kind; an opened
// file is no run, and its trace takes layer 0 whatever the two counts.
EventTrace traceBetween(const LayerStack& before, const LayerStack& after, bool removes,
                        std::vector<int16_t> faultTraces = {});

enum class TimeCell : uint8_t { Empty, Laid, Removed, Cut };

struct TimeRow {
  int16_t layer = 0;
  int16_t colour = 0;
  // Why the row shows nothing of what its event did, when that is not known or it did nothing
  // (an opened file, a history read beside one, a skipped event); empty for a known row.
  std::string note;
  std::vector<int16_t> faultTraces;            // kept within 1 to 1280
  std::array<TimeCell, kColumns + 1> cells{};  // columns 1 to 1280; element 0 stays Empty
};

// Row 0 is the oldest event.
struct TimeView {
  std::vector<TimeRow> rows;
};

// The cells of every event, by the rule above, against today's section `today`.
TimeView timeView(std::span<const EventTrace> events, const LayerStack& today);

// The picture's layout, in the section's user coordinates (1280 x 690, y downward): the rows
// fill y 0 to 600 in equal bands, the newest at the top, and the section's km scale lies below
// them, rows 601 to 660, so that the time view drawn under or beside the section lines up with it.
constexpr float kTimeViewTop = 0.0f;
constexpr float kTimeViewBottom = 600.0f;

// The band of row `row` of `rows`: from `top` down to `bottom` (exclusive; the next older band's
// top).
struct TimeBand {
  float top = 0, bottom = 0;
};
TimeBand timeBand(int rows, int row);

// The row under the picture's y (for a click on the time view), or -1 off the rows.
int timeViewRowAt(const TimeView& view, float y);

struct TimeViewStyle {
  // The marks: cuts, fault traces and the chosen row's frame. White on the screen's black.
  int ink = colour::kBrightWhite;
  int chosen = -1;  // the row framed as chosen, -1 for none
};

// Hatch spacing of removed cells, in pixels along a row.
constexpr int kHatchPixels = 4;

// Draws the time view onto `plot` from a clear picture (black). A `Laid` run is a box of its
// layer's colour over its band. A `Removed` run is the pale form of that colour: the paper shows
// through, and the colour is a hatch of one-pixel lines rising to the right, one every
// kHatchPixels pixels (a quarter of the pixels), aligned across the whole picture so that
// neighbouring cells join. A `Cut` run is a line of ink across the middle of its band; a fault's
// trace an ink bar three columns wide (the trace column and one either side) its band high; the
// chosen row is framed by ink along its top and bottom. Rows in a run of the same note have it
// written once in ink at the left of their first band, so that what is not known is said, not
// left blank. Then the section's km scale.
void drawTimeView(Plot& plot, const TimeView& view, const TimeViewStyle& style = {});

}  // namespace tovan

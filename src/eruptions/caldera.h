// How the ground is reshaped after every burst: loose material of the current layer slides to its
// angle of repose, the vent crater or diatreme is cut, and a caldera block subsides along its
// ring faults. Nothing here draws; the caller stores the ground and repaints it.
//
// The law: loose material rests at its angle of repose; a caldera floor is a block sinking on
// ring faults. Where it departs: the repose slope is three fixed ratios (5 over 9, 2 over 4, 1
// over 1 columns) reached one unit at a time, not a diffusion; what slides into an open
// diatreme is lost; the block sinks one unit a burst, not by the volume erupted.
//
// The current layer's floor is layerTop(x, curPhase - 1); only ground above it slides.
#pragma once

namespace tovan {

struct Program;

// Three passes over pairs of columns nine, four and one apart; each unit moves from the higher
// column to the lower one while their difference exceeds the repose slope. While a diatreme is
// open, what slides in the two long passes is lost. Then, unless the tectonic panel shows,
// cutCrater.
void relaxSlopes(Program& program);

// The vent crater of the eruption (a funnel of nested passes for Strombolian eruptions, which
// digs and bounds a diatreme), or the wall cut of a caldera after its subsidence; cut through the
// older layers.
void cutCrater(Program& program);

// Lowers the block under the vent by one unit through the whole layer stack, its ring faults
// stepping outward layer by layer ("Mazama Type" narrow and steep, any other style wide), and
// records the rim columns caldLeft and caldRight.
void subsideCaldera(Program& program);

}  // namespace tovan

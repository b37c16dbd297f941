// Lava eruptions: basaltic flows that build shields and silicic domes over a vent crater. Bursts
// of two flow fronts creeping outward from the vent, one column a step; after each burst the
// fronts run on down slopes.
//
// The law: a flow with a yield strength moves only where the ground ahead lies at least one flow
// thickness lower (lavaStep: 2 units for basalt, 4 for a dome). Where it departs: no speed, heat
// or cooling is followed; the fronts move a column a step, one at a time, for a random length.
#pragma once

namespace tovan {

struct Program;
struct SimState;

// One whole lava eruption on the layer the driver opened; ends with the layer stored and the
// section redrawn.
void lavaEruption(Program& program);

// After a burst: the fronts run on where the ground beyond lies more than two flow thicknesses
// below the flow, spikes are smoothed, and each front may take one last step.
void spreadLava(Program& program);

// One burst: the fronts restart at the vent and creep outward, then spread.
void lavaBurst(Program& program);
// A shield's summit sinks into a pit crater 2b + 1 columns wide, b = burstNo up to 16.
void cutSummitPit(SimState& st);
// A dome's vent crater: five passes of a widening window, 5 units deep at the vent, cut through
// the older layers.
void cutDomeCrater(SimState& st);

}  // namespace tovan

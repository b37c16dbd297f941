// Pyroclastic flows and surges: a column rises over the vent, then in every burst flow particles
// race outward along the ground, accelerating below the energy line drawn from the vent's ground
// at the slope heimCoef and braking above it, until each comes to rest and adds a unit where it
// stops; an ash cloud billows above them. A directed blast throws the flows away from the
// highest ground within 200 columns; a caldera ignimbrite lets the caldera subside under the vent.
//
// The law: the energy line: a flow's acceleration along its path is gravity x (sin - heimCoef x
// cos), and it stops where its speed falls below 2. Where it departs: the slope is the chord from
// the vent's ground to the flow, not the ground under it, and the acceleration of the moment
// acts as if since the launch (x = vx t + a t^2 / 2).
#pragma once

namespace tovan {

struct Program;
struct SimState;

// Columns the flows of one burst reached, leftmost and rightmost (1 to 1280).
struct RunOut {
  int left = 0, right = 0;
};

// One whole pyroclastic flow and surge eruption at ventX on layer curPhase; ends with heimCoef
// back at heimSaved and the section redrawn. Bursts run until burstMax or Halt; a static eruption
// lays nothing and runs no steps after its bursts.
void pyroclasticEruption(Program& program);

// A burst's sheet, one unit thick: its whole run-out on the first burst and from the sixth, a
// strip of (1 - heimCoef) x e^burstNo columns either side of the vent for bursts 2 to 5, kept
// within the run-out.
void layFlowSheet(SimState& st, const RunOut& burst);

}  // namespace tovan

// Plinian eruptions: each burst drives a column up from the vent that spreads into an umbrella
// cloud, drifts downwind and rains pumice; the fall deposit mantles the ground and thins away
// from the vent. With "Caldera / Diat" checked the block under the vent subsides burst by burst.
//
// The law: tephra fall thins away from the vent. Where it departs: the pumice flies as ballistic
// particles (particles.h) that only draw; each burst lays one uniform unit over the area it
// reached, and the thinning comes from the narrower bands of bursts 2 to 5, not from the clasts.
#pragma once

namespace tovan {

struct Program;
struct SimState;

// Columns reached by fallout, leftmost and rightmost (1 to 1280).
struct FallExtent {
  int left = 0, right = 0;
};

// One whole Plinian, subplinian or caldera Plinian eruption at ventX on layer curPhase; ends with
// the section redrawn. Bursts run until burstMax or Halt; a static eruption lays no fall deposit
// but still lets the ground settle and cuts its crater after every burst.
void plinianEruption(Program& program);

// A burst's fall deposit, one unit thick: the whole fall area on the first burst and from the
// sixth, a band of strength x e^burstNo columns either side of the vent for bursts 2 to 5, and a
// fringe wherever fallout reached beyond all earlier bursts (`widest`, which it widens; the first
// burst sets it).
void layFallDeposit(SimState& st, const FallExtent& burst, FallExtent& widest);

}  // namespace tovan

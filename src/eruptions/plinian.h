// Plinian eruptions: each burst drives a column up from the vent that spreads into an umbrella
// cloud, drifts downwind and rains pumice; the fall deposit mantles the ground and thins away
// from the vent. With "Caldera / Diat" checked the block under the vent subsides burst by burst.
#pragma once

namespace tovan {

struct Core;

// One whole Plinian, subplinian or caldera Plinian eruption at ventX on layer curPhase; ends with
// the section redrawn. Bursts run until burstMax or Halt; a static eruption lays no fall deposit
// but still lets the ground settle and cuts its crater after every burst.
void plinianEruption(Core& core);

}  // namespace tovan

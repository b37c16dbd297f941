// Lava eruptions: basaltic flows that build shields (eruptKind 3) and silicic domes over a vent
// crater (eruptKind 4). Bursts of two flow fronts creeping outward from the vent, one column a
// step; after each burst the fronts run on down slopes.
#pragma once

namespace tovan {

struct Core;

// One whole lava eruption on the layer the driver opened; ends with the layer stored and the
// section redrawn.
void lavaEruption(Core& core);

// After a burst: the fronts run on where the ground beyond lies more than two flow thicknesses
// below the flow, spikes are smoothed, and each front may take one last step.
void spreadLava(Core& core);

}  // namespace tovan

// Strombolian eruptions: bursts of incandescent clots on wind-drifted ballistic paths that cool
// as they fly and build a scoria cone where they land; with "Caldera / Diat" checked, a diatreme
// is blasted down to the datum and refilled before the cone grows on top.
//
// The law: ballistic flight (particles.h), each clot landing where its path meets the ground.
// Where it departs: a clot adds one unit whatever its size, and the cone gets its slopes from
// relaxSlopes, not from the clots' own rolling.
#pragma once

namespace tovan {

struct Program;

// One whole Strombolian or diatreme eruption at ventX on layer curPhase (the driver opened it);
// ends with the section redrawn. Bursts run until burstMax or Halt; each landing clot raises the
// ground by one unit, except in a static eruption or while a diatreme digs.
void strombolianEruption(Program& program);

}  // namespace tovan

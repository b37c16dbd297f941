// What the explosive eruptions share: the particles of a burst and their launch speeds, the
// burst's status text and flight loop, the steps after a burst, and the pause between bursts.
//
// The law: ballistic flight without drag, in closed form from the launch:
//   x = x0 + vx t + windDrift t,  y = y0 + vy t - gravity t^2 / 2.
// Where it departs: the wind moves a particle at its drift from the start, with no lag, and a
// position is rounded to a whole column at every step.
//
// Particles 1 to nPart are in use (index 0 is not); a count outside 0 to 50, from a typed field,
// flies as many particles as the table holds, never more. Speeds are in columns and elevation
// units per second of simulated time, upward positive.
#pragma once

#include <functional>
#include <string>

#include "platform/texts.h"

namespace tovan {

struct Program;
struct SimState;

// The particles in use this burst: nPart kept within the table.
int particlesInUse(const SimState& st);

// Gives particles 1..nPart their side and launch speeds by eruptKind (pyroclastic flow,
// Strombolian, Plinian), reseeding from the clock before each, and sets maxFlight.
void launchParticles(Program& program);

// The automatic cycle's wind: up to 20 m/s from either side, with its drift in columns a second.
void drawAutomaticWind(Program& program);

// "Phase: 3   Burst: 12", "Auto Phase: 3   Burst: 12 of 20", or "Static Phase: 3".
std::string burstStatus(const Program& program);
// The same as the window shows it, translated as a whole; with `burstNo`, for that burst.
Text burstText(const Program& program);
Text burstText(const Program& program, int burstNo);

// The start of a burst: burstNo counts on, tStep back to 0, the status text, the launch.
void beginBurst(Program& program);

// One burst's flight: tStep from 0 up to `limit` inclusive in steps of dt. Each step reseeds,
// runs `beforeStep` (which may move tStep on), moves every particle not yet landed with `move`
// and yields after every particle, landed or not, then waits for the step's display frame. The
// flight ends early once every particle in use has landed.
void flyParticles(Program& program, float dt, float limit, const std::function<void()>& beforeStep,
                  const std::function<void(int)>& move);

// After a burst: the end-of-eruption sound after the last burst or a Halt, the slopes settle,
// the layer is stored, and the pause follows when more bursts come.
void afterBurst(Program& program);

// Repaints the current layer column by column outward from the vent and shows "Dormant    ".
void burstPause(Program& program);

}  // namespace tovan

// The steps that frame every eruption: where the vent is, the next deposit layer, the feeder
// dike rising and cooling, and the end of a phase that stores the layer.
//
// The law the end of a phase keeps is superposition: a younger layer never lies below an older
// one, so after a collapse or a fault older tops are lowered to the younger. The dike is drawn,
// not modelled: it rises a row at a time at a fixed pace.
#pragma once

namespace tovan {

struct Program;

// Sets ventX and ventKm: the committed location in manual mode (kept 1 to 23 km from the left
// edge), a random wander from the previous vent in automatic mode.
void placeVent(Program& program);
// Opens layer curPhase + 1 at the vent and calls program.layerOpened, or puts the menus in the
// static state when no layer can be opened (static eruptions chosen, or 100 layers).
void openLayer(Program& program);
// Draws the dike rising from the basement to the vent, one row per 0.05 s, never above the
// picture's top.
void intrudeDike(Program& program);
// Redraws the dike as cooled: black in the deposits, red in the basement.
void coolDike(Program& program);
// Stores the surface as the top of the current layer, keeps feeders inside their rock, and after
// a caldera collapse or a fault lowers older layers so that none stands above a younger one.
void endPhase(Program& program);

// Layer q's top becomes at most the lowest top of the layers above it, column by column.
void clipPass(Program& program, int q);

// Added to the message line while the dike cools after a Halt.
inline constexpr const char* kCoolingHint = "   The dike is cooling: press Halt again to finish it";
// How long the halted mark stays at least, from the first Halt of a run.
inline constexpr double kHaltedMarkSeconds = 0.5;

// At the end of a halted run: waits, handling events, until the halted mark has been shown
// for kHaltedMarkSeconds.
void holdHaltedMark(Program& program);

// The pacing wait of the dike, lava and erosion animations: `seconds`, a third of it at Fast
// speed, on the animation's schedule (a wait that ran long is made up by the next). It sleeps and
// processes no events.
void pace(Program& program, double seconds);

}  // namespace tovan

// File > New, the first reset of the start-up, and the reset that File > Open runs first.
#pragma once

namespace tovan {

struct Program;

// Empties the layer stack and the particle table, loads the parameter controls with their
// defaults and, unless File > Open is under way (openPending), applies the "f", "l" and "a"
// switches and draws the section.
void resetSimulation(Program& program);

}  // namespace tovan

// Edit > Undo and Redo: every run of Erupt is one step, whatever it ran (an eruption, a fault, an
// erosion, a collapse, a whole automatic run).
#pragma once

#include <functional>

namespace tovan {

struct Program;

void connectEditHandlers(Program& program);

// Runs `run` (a click on Erupt) and keeps the section as it stood before as an undo step, if the
// run changed it.
void runAsOneStep(Program& program, const std::function<void()>& run);

}  // namespace tovan

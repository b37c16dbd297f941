// The automatic eruption cycle: the program writes its own volcanic history, turn after turn, from
// the table of the next kind, a wandering vent, the eruptions' own random parameters and now and
// then a faulting or an erosion interval.
//
// The law: a Markov chain over the eruption kinds (transition.h), its table changing with the
// section's age. Where it departs: the intervals and every eruption's parameters are drawn on
// their own, with no memory beyond the kind before.
#pragma once

namespace tovan {

struct Program;

// The Click handler of Parameters > Auto: the window in automatic mode, Erupt ready.
void autoMenuClicked(Program& program);

// One turn: perhaps a faulting and an erosion interval, then, unless halted, one eruption of the
// next kind with its vent, layer and dike.
void autoCycle(Program& program);

// The history the "a" switch starts at start-up: turns until Halt, without a click on Erupt. Once
// the section holds its hundred layers the turns go on static, without intervals or lava.
void runAuto(Program& program);

// Whether an automatic history has built all the layers it can: from here on its turns are static.
bool autoHistoryComplete(const Program& program);

void connectAutoHandlers(Program& program);

}  // namespace tovan

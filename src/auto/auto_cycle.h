// The automatic eruption cycle: the program writes its own volcanic history, turn after turn, from
// the table of the next kind, a wandering vent, the eruptions' own random parameters and now and
// then a faulting or an erosion interval.
#pragma once

namespace tovan {

struct Core;

// The Click handler of Parameters > Auto: the window in automatic mode, Erupt ready.
void autoMenuClicked(Core& core);

// One turn: perhaps a faulting and an erosion interval, then, unless halted, one eruption of the
// next kind with its vent, layer and dike.
void autoCycle(Core& core);

// The history the "a" switch starts at start-up: turns until Halt, without a click on Erupt. Once
// the section holds its hundred layers the turns go on static, without intervals or lava.
void runAuto(Core& core);

// Whether an automatic history has built all the layers it can: from here on its turns are static.
bool autoHistoryComplete(const Core& core);

void connectAutoHandlers(Core& core);

}  // namespace tovan

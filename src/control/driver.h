// Erupt and Halt: the loop that runs eruptions of the chosen kind, one deposit layer a turn,
// until Halt, and the Halt that ends it.
#pragma once

namespace tovan {

struct Program;

void connectDriverHandlers(Program& program);

// The Click handler of Erupt: runs turns until Halt (a tectonic turn ends the run by itself).
void eruptClicked(Program& program);
// The Click handler of Halt: raises haltFlag and marks both status panels.
void haltClicked(Program& program);

}  // namespace tovan

// What must hold of the record between phases, whatever history built it: the ground is the top
// of the last stored layer, every column a process leaves in the record lies in the section (the
// vents may hold any column: each process takes its vent within the section), every real is
// finite and every elevation within what a file can hold, colours are palette colours, and the
// layer stack saves and reads back to itself.
#pragma once

#include <string>
#include <vector>

namespace tovan {

struct SimState;

// One line for each rule the record breaks, naming the first place it breaks it; empty when the
// record is sound. Layers 1 to `layers` (at most curPhase) are stored: the surface must be the
// top of layer `layers`. A layer opened after them (curPhase = layers + 1, its deposit not yet
// stored) does not count for its tops.
std::vector<std::string> recordFaults(const SimState& st, int layers);

}  // namespace tovan

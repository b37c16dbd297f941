// Reading a topographic file into the model: by the "l" switch at a reset, and by File > Open.
#pragma once

#include <memory>
#include <string>

#include "model/sim_state.h"
#include "model/topo_format.h"
#include "platform/texts.h"

namespace tovan {

struct Program;

// The name of the file a reset reads, and the one a save may never replace.
inline constexpr const char* kDefaultTopoFile = "TOVAN2.TOP";
inline constexpr const char* kProtectedTopoFile = "TOVAN.TOP";

// A file read whole and checked: its layer stack, or the message that says which file was
// refused and why, in words for the person who chose it (the caller adds what to do next).
struct LoadedTopo {
  std::unique_ptr<SimState> state;
  Text message;
};

// The file `name` from the current folder, unless it is missing or empty there: then from the
// program's folder. `path` is where it was found.
std::string locateTopoFile(Program& program, const std::string& name);
LoadedTopo loadTopoFile(Program& program, const std::string& name, const std::string& path);

// Puts a loaded layer stack into the model (the surface becomes its top layer), names the file
// in the status bar, gives the menus back and redraws. The section then counts as saved.
void installTopo(Program& program, const SimState& file, const std::string& path);

// The journal of the file `name` just read from `path`: its history ("PATH.history") when one lies
// beside it and belongs to it (its hash is that of the file's bytes), else one event "Opened NAME".
// A history that is not the file's, or cannot be read, is said so in a message and not read.
void readHistoryBeside(Program& program, const std::string& name, const std::string& path);

// Reads the file named by topoPath (from the current folder, else the program's folder) into the
// model and redraws. A file that cannot be read whole leaves the model as it was, says why in a
// message box, gives the menus back and redraws the section of the model kept.
void readTopoFile(Program& program);

}  // namespace tovan

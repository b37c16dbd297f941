// The topographic file (".TOP"): the whole layer stack as comma-separated text, CR LF lines.
//
// Written: "curPhase + 2000,ventX", the five colour toggles, then for each layer 1 to curPhase
// "ventCol,ventElev,layerColor" and 640 lines of two layer tops (columns 1 to 1280). Read: the
// same, or the older half-resolution form (header = layer count below 2000, vent columns in
// half-resolution columns, one top per two columns). Reading treats the text as a stream of
// fields that end at a comma, a blank or a line end, so the line layout does not matter.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/sim_state.h"

namespace tovan {

struct Core;

// Where and why reading stopped: `field` counts the fields of the stream from 1, `line` is the
// line (from 1) that field lies on.
struct TopoError {
  std::string what;
  int field = 0;
  int line = 0;
};

struct TopoParse {
  // The file's layer stack in a fresh record (curPhase, ventX, the toggles, ventCol, ventElev,
  // layerColor, layerTop; nothing else is set). Null when the file is refused.
  std::unique_ptr<SimState> state;
  TopoError error;  // when refused
  // Fields follow the last one the file needs. Reading ignores them; a text just written must
  // have none.
  bool trailingFields = false;
  bool ok() const { return state != nullptr; }
};

// Reads a whole file's text. Refuses it unless every field is there and in range: a layer count
// of 0 to 100, a vent column of 1 to 1280 and layer vent columns of 0 to 1280 (after the
// doubling of the half-resolution form), toggles 0 or 1, colours 0 to 15, integer fields whole
// numbers ("3.0" is 3, "3.5" is refused), singles finite.
TopoParse parseTopo(std::string_view text);

// The model in the full-resolution form, CR LF lines, singles with 7 significant digits.
std::string writeTopo(const SimState& st);

// Replaces the file at `path` with `text` through a temporary file in the same folder, renamed
// over it once written and flushed: a failed write never leaves the file cut short. Returns
// what went wrong, or nullopt.
std::optional<std::string> replaceFileWith(const std::string& path, std::string_view text);

// Reads the file named by topoPath (from the current folder, else the program's folder) into the
// model and redraws. A file that cannot be read whole leaves the model as it was, says why in a
// message box, gives the menus back and redraws the section of the model kept.
void readTopoFile(Core& core);
// File > Save: asks for a file name and writes the model to it. A failure is reported and leaves
// topoPath as it was.
void saveTopoFile(Core& core);
// File > Open: asks for a file, checks it whole, and only then resets the model and reads it. A
// refused file leaves model, picture and topoPath as they were.
void openTopoFile(Core& core);

}  // namespace tovan

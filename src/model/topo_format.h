// The topographic file format (".TOP"): the whole layer stack as comma-separated text, CR LF
// lines. Text in, record out and back; no files are touched here.
//
// Written: "curPhase + 2000,ventX", the five colour toggles, then for each layer 1 to curPhase
// "ventCol,ventElev,layerColor" and 640 lines of two layer tops (columns 1 to 1280). Read: the
// same, or the older half-resolution form (header = layer count below 2000, vent columns in
// half-resolution columns, one top per two columns). Reading treats the text as a stream of
// fields that end at a comma, a blank or a line end, so the line layout does not matter.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/sim_state.h"
#include "platform/texts.h"

namespace tovan {

// Where and why reading stopped: `field` counts the fields of the stream from 1, `line` is the
// line (from 1) that field lies on. `what` quotes at most 40 characters of the bad field.
struct TopoError {
  // What a reader of the message is told first: the file has a field that is wrong or out of
  // range, it ends before its last field, or it holds no field at all.
  enum class Kind { Damaged, CutShort, NoNumbers };
  Kind kind = Kind::Damaged;
  std::string what;  // in English
  Text said;         // the same, to be shown in the chosen language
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
// of 0 to 100, vent columns that fit the record's 16 bits (after the doubling of the
// half-resolution form), toggles 0 or 1, colours 0 to 15, integer fields whole numbers ("3.0" is
// 3, "3.5" is refused), elevations finite and within kMaxElevation.
TopoParse parseTopo(std::string_view text);

// The model in the full-resolution form, CR LF lines, singles with 7 significant digits.
std::string writeTopo(const SimState& st);

}  // namespace tovan

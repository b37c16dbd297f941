// The history file ("NAME.TOP.history") beside a topographic file: the journal as text a person
// can read. Text in, events out and back; no files are touched here.
//
// The first line names the format and its version ("Tovan history 1"), the second the content
// hash of the .TOP file the history belongs to ("top fnv1a64 HEX16"), then one line an event:
// "event" and blank-separated KEY=VALUE words, a value with a blank, a quote or a backslash in
// double quotes with \" and \\ escaped. The keys, in the order they are written: number, run,
// kind, auto, layer, the panel's fields by their history names, every field of the panels
// at the beginning (panel.CONTROL, left out where it is as in the event before), speed,
// speedfactor, gravity, g, static, speedcal, the committed record values (st.ventX ...
// st.lastKind), the generator's state (rng as four hex words, reseeds, seeded), bursts, cycles,
// yields and halt (none, or the yields of the Halts, comma-separated), then skipped=1 for an
// event a re-run could not run again. Reals are written in the
// shortest form that reads back to the same single. LF lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/journal.h"
#include "platform/texts.h"

namespace tovan {

inline constexpr const char* kHistoryHeader = "Tovan history 1";
// The file that keeps the history of the topographic file `topoPath`.
std::string historyPathOf(const std::string& topoPath);

// The 64-bit FNV-1a hash of a file's bytes, as 16 lower-case hex digits.
std::string contentHash(std::string_view bytes);

struct JournalParse {
  std::vector<JournalEvent> events;
  std::string topHash;
  std::string error;  // empty when read; else what is wrong, with its line
  Text said;          // the same, to be shown in the chosen language
  bool ok() const { return error.empty(); }
};

// Reads a history file's text. Refuses it whole at the first line that is not as written.
JournalParse parseJournal(std::string_view text);

// The history of the .TOP file whose bytes hash to `topHash`.
std::string writeJournal(const std::vector<JournalEvent>& events, const std::string& topHash);

// One event as tovan-batch's history verb prints it, without the "event: " before it:
// "N,KIND,LAYER,PARAMS", PARAMS the panel's fields, speed, gravity, static, then bursts (or
// cycles for erosion) and halt, and skipped=1 for an event a re-run could not run again.
std::string historyLine(const JournalEvent& e);

}  // namespace tovan

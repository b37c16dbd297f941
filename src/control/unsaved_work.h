// The question before File > New, File > Open, File > Open Sample and the exit give up a section
// that has changed since it was last saved or opened.
#pragma once

#include "platform/texts.h"

namespace tovan {

struct Program;

inline constexpr const char* kUnsavedQuestion = TOVAN_TEXT(
    "Tovan", "The section has changed since it was last saved or opened. Save it first?");

// True when the section may go: it has no unsaved changes, the user discarded them, or saved them
// (File > Save). False when the user cancelled or the save did not happen; the section is then
// as it was.
bool settleUnsavedWork(Program& program);

}  // namespace tovan

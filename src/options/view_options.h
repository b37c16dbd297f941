// The views over the section: Options > Overlays > Energy Line and View > Vertical Exaggeration.
// Both change the picture only, never the record; the exaggeration is remembered in the settings.
#pragma once

namespace tovan {

struct Program;
struct Form;

void connectViewOptionHandlers(Program& program);

// Checks the exaggeration the settings store remembers (1x unless it holds 2, 5 or 10), for the
// start-up before the first drawing.
void restoreExaggeration(Program& program);

}  // namespace tovan

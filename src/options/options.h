// The Options menu: sound, gravity, speed, the legend and the aids to reading the section.
#pragma once

namespace tovan {

struct Program;

void connectOptionHandlers(Program& program);

// Checks Elevation Scale, Layer Boundaries and Patterns as the settings store remembers them
// ("1" checked, anything else not), for the start-up before the first drawing.
void restoreReadingAids(Program& program);

}  // namespace tovan

// The Options menu: sound, gravity, speed, the legend and the aids to reading the section.
#pragma once

namespace tovan {

struct Core;

void connectOptionHandlers(Core& core);

// Checks Elevation Scale and Layer Boundaries as the settings store remembers them ("1" checked,
// anything else not), for the start-up before the first drawing.
void restoreReadingAids(Core& core);

}  // namespace tovan

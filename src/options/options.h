// The Options menu: sound, gravity, speed and the legend.
#pragma once

namespace tovan {

struct Core;

void connectOptionHandlers(Core& core);

}  // namespace tovan

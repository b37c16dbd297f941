// The sound player every animation uses: one sound at a time, named by the record's wavPath.
#pragma once

#include <string>

namespace tovan {

struct Core;

// The full path of one of the program's wave files ("lava.wav").
std::string soundFile(Core& core, const std::string& fileName);
// Plays the file in wavPath, repeating until another sound starts or stopSound runs.
void loopSound(Core& core);
// Empties wavPath and stops whatever plays.
void stopSound(Core& core);
// Sets wavPath to `path` and plays that file once.
void playSoundOnce(Core& core, const std::string& path);

}  // namespace tovan

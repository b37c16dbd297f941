// The sound player every animation uses: one sound at a time, named by the record's wavPath.
#pragma once

#include <string>

namespace tovan {

struct Program;

// The full path of one of the program's wave files ("lava.wav").
std::string soundFile(Program& program, const std::string& fileName);
// Plays the file in wavPath, repeating until another sound starts or stopSound runs.
void loopSound(Program& program);
// Empties wavPath and stops whatever plays.
void stopSound(Program& program);
// Sets wavPath to `path` and plays that file once.
void playSoundOnce(Program& program, const std::string& path);

}  // namespace tovan

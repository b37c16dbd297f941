/*
 * Keeps the record's wavPath in step with the one sound player: looping plays the path already set
 * there, playing once replaces it, and stopping empties it.
 */
#include "model/sound_player.h"

#include "model/program.h"
#include "platform/program_folder.h"

namespace tovan {

std::string soundFile(Program& program, const std::string& fileName) {
  return inProgramFolder(program.sv.process->programFolder(), fileName);
}

void loopSound(Program& program) {
  program.sv.sound->play(program.st.wavPath, true);
}

void stopSound(Program& program) {
  program.st.wavPath.clear();
  program.sv.sound->stop();
}

void playSoundOnce(Program& program, const std::string& path) {
  program.st.wavPath = path;
  program.sv.sound->play(path, false);
}

}  // namespace tovan

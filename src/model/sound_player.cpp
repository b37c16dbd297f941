#include "model/sound_player.h"

#include "model/core.h"
#include "platform/program_folder.h"

namespace tovan {

std::string soundFile(Core& core, const std::string& fileName) {
  return inProgramFolder(core.sv.process->programFolder(), fileName);
}

void loopSound(Core& core) {
  core.sv.sound->play(core.st.wavPath, true);
}

void stopSound(Core& core) {
  core.st.wavPath.clear();
  core.sv.sound->stop();
}

void playSoundOnce(Core& core, const std::string& path) {
  core.st.wavPath = path;
  core.sv.sound->play(path, false);
}

}  // namespace tovan

#include "platform/program_folder.h"

namespace tovan {

std::string chooseProgramFolder(const std::string& executableFolder,
                                const std::function<bool(const std::string&)>& fileExists) {
  // The opening sound is the one file every data folder holds.
  const std::string marker = "opening.wav";
  if (fileExists(inProgramFolder(executableFolder, marker))) return executableFolder;
  const std::string installed = executableFolder + "/../share/tovan";
  if (fileExists(inProgramFolder(installed, marker))) return installed;
  return executableFolder;
}

}  // namespace tovan

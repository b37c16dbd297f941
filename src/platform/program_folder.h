// Where the program's data files (sounds, help, sample files) lie.
#pragma once

#include <functional>
#include <string>

namespace tovan {

// The executable's folder when the data files lie there (the build tree), else the installed data
// folder "../share/tovan" beside it; the executable's folder when neither holds them.
std::string chooseProgramFolder(const std::string& executableFolder,
                                const std::function<bool(const std::string&)>& fileExists);

// A file in the program's folder, as the sounds and the help file are named.
inline std::string inProgramFolder(const std::string& folder, const std::string& fileName) {
  return folder + "/" + fileName;
}

}  // namespace tovan

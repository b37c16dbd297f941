// A tovan-batch script run in the test's own process: what it printed, its exit status and how
// many times its last run yielded.
#pragma once

#include <string>

#include "batch/batch.h"

namespace tovan::test {

struct ScriptRun {
  int status = -1;
  std::string out, err;
  long long yields = 0;
};

// Runs `script` as `tovan-batch` would, with the program's folder at `folder` (where it looks
// for its sounds) and, unless told otherwise, a sound output.
ScriptRun runScript(const std::string& script, const BatchHooks& hooks = {},
                    const std::string& folder = "/opt/tovan", bool soundOutput = true);

}  // namespace tovan::test

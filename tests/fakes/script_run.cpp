/*
 * Feeds the script text to a BatchSession in memory, with output and errors kept apart in two
 * string streams, and copies the results out afterwards.
 */
#include "fakes/script_run.h"

#include <sstream>

namespace tovan::test {

ScriptRun runScript(const std::string& script, const BatchHooks& hooks, const std::string& folder,
                    bool soundOutput) {
  std::ostringstream out, err;
  BatchSession session(out, err, hooks, folder, soundOutput);
  std::istringstream in(script);
  ScriptRun r;
  r.status = session.run(in);
  r.yields = session.lastRunYields();
  r.out = out.str();
  r.err = err.str();
  return r;
}

}  // namespace tovan::test

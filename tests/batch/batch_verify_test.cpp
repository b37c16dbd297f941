// A script's verification of the record: now, and as every layer opens from then on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "batch/batch.h"
#include "model/sim_state.h"
#include "model/topo_format.h"

namespace tovan {
namespace {

struct Outcome {
  int status = 0;
  std::string out, err;
};

Outcome run(const std::string& script) {
  std::ostringstream out, err;
  BatchSession session(out, err, BatchHooks{}, "/opt/tovan");
  std::istringstream in(script);
  Outcome r;
  r.status = session.run(in);
  r.out = out.str();
  r.err = err.str();
  return r;
}

TEST(BatchVerify, ASoundHistoryVerifiesOkAsItsLayersOpen) {
  const Outcome r =
      run("seed 3\nverify\nverify phases\n"
          "choose mnuLava\nclick Command1\nerupt until burst 3\nerupt until burst 2\n"
          "choose mnuStrom\nclick Command1\nerupt until burst 2\n"
          "verify\nprint curPhase\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "verify: ok\nverify: ok\ncurPhase=3\n");
}

// A file may bring what no history makes: a layer whose vent lies outside the section.
TEST(BatchVerify, AFaultIsPrintedAtTheFirstPhaseThatFindsItAndTheScriptEndsWithTwo) {
  SimState st;
  st.curPhase = 1;
  st.ventX = 640;
  st.ventCol[1] = 2000;
  st.layerColor[1] = 12;
  const std::string file = ::testing::TempDir() + "outside-vent.TOP";
  std::ofstream(file, std::ios::binary) << writeTopo(st);

  const Outcome r = run("verify phases\nopen " + file +
                        "\n"
                        "choose mnuLava\nclick Command1\nerupt until burst 1\nerupt until burst 1\n"
                        "print curPhase\nverify\n");
  EXPECT_EQ(r.status, 2) << r.err;
  // Phases are verified until the first that fails; the script runs on to its end.
  EXPECT_EQ(r.out,
            "verify: layer 2 opened: ventCol[1] 2000 lies outside the section\n"
            "curPhase=3\n"
            "verify: ventCol[1] 2000 lies outside the section\n");
}

}  // namespace
}  // namespace tovan

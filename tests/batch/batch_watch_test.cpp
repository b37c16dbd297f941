// Watching a control's text through a run, and the particle members a script can print.
#include <gtest/gtest.h>

#include <sstream>

#include "batch/batch.h"
#include "fakes/script_run.h"

namespace tovan {
namespace {

using Outcome = test::ScriptRun;

Outcome run(const std::string& script) {
  return test::runScript(script);
}

// The watch comes after the first OK, so printing begins with the run itself. Each run gives eight
// lines, and the choices and the OK between the runs add none, because they leave this pane's text
// as it is.
TEST(BatchWatch, EveryChangeOfAWatchedTextIsPrintedAsItHappens) {
  const Outcome r =
      run("seed 5\n"
          "choose mnuStrom\n"
          "click Command1\n"
          "watch StatusBar2.2\n"
          "watch StatusBar2.2\n"  // watching twice prints once
          "erupt until burst 2\n"
          "choose mnuStatic\n"
          "choose mnuPlin\n"
          "click Command1\n"
          "erupt until burst 2\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // The comparison is exact, trailing spaces included: Dormant has four after a burst but three
  // once the run is over.
  EXPECT_EQ(r.out,
            "StatusBar2.2: Dike Intruding     \n"
            "StatusBar2.2: Phase: 1   Burst: 1\n"
            "StatusBar2.2: Dormant    \n"
            "StatusBar2.2: Phase: 1   Burst: 2\n"
            "StatusBar2.2: (Halted) Phase: 1   Burst: 2\n"
            "StatusBar2.2: Dormant    \n"
            "StatusBar2.2: Dike Cooling     \n"
            "StatusBar2.2: Dormant   \n"
            // A static Plinian eruption still pauses between bursts.
            "StatusBar2.2: Dike Intruding     \n"
            "StatusBar2.2: Static Phase: 1\n"
            "StatusBar2.2: Dormant    \n"
            "StatusBar2.2: Static Phase: 1\n"
            "StatusBar2.2: (Halted) Static Phase: 1\n"
            "StatusBar2.2: Dormant    \n"
            "StatusBar2.2: Dike Cooling     \n"
            "StatusBar2.2: Dormant   \n");

  const Outcome bad = run("watch StatusBar9\nprint curPhase\n");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "tovan-batch: line 1: unknown control 'StatusBar9'\n");
  EXPECT_EQ(bad.out, "");
}

TEST(BatchWatch, TheParticleMembersPrintAndNoIndexLeavesTheirTable) {
  const Outcome r =
      run("seed 5\n"
          "choose mnuStrom\n"
          "type txtWind 10\n"
          "click Command1\n"
          "erupt until burst 2\n"
          "print burstNo burstMax caldStage windDrift pLanded[3] pVx[0] pVy[50]\n"
          "print maxFlight tStep pVx[3] pVy[3] pDir[3]\n"
          "print pVx[51]\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "tovan-batch: line 8: unknown name 'pVx[51]'\n");
  const std::string fixed =
      "burstNo=2\nburstMax=1000\ncaldStage=0\nwindDrift=0.5\npLanded[3]=1\npVx[0]=0\n";
  // This must stop the test on a mismatch, since substr below throws if the output is shorter than
  // the fixed part.
  ASSERT_EQ(r.out.substr(0, fixed.size()), fixed) << r.out;
  std::istringstream rest(r.out.substr(fixed.size()));
  std::string line;
  std::getline(rest, line);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(line.rfind("pVy[50]=", 0), 0u) << line;
  for (const char* name : {"maxFlight=", "tStep=", "pVx[3]=", "pVy[3]=", "pDir[3]="}) {
    ASSERT_TRUE(std::getline(rest, line));
    EXPECT_EQ(line.rfind(name, 0), 0u) << line;
    EXPECT_GT(std::stod(line.substr(line.find('=') + 1)), 0) << line;
  }
}

}  // namespace
}  // namespace tovan

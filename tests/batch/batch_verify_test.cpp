// A script's verification of the record: now, and as every layer opens from then on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "batch/batch.h"
#include "fakes/script_run.h"
#include "model/sim_state.h"
#include "model/topo_format.h"

namespace tovan {
namespace {

using Outcome = test::ScriptRun;

Outcome run(const std::string& script) {
  return test::runScript(script);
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

// A script may plant what no history makes: an infinite speed calibration.
TEST(BatchVerify, AFaultIsPrintedAtTheFirstPhaseThatFindsItAndTheScriptEndsWithTwo) {
  const Outcome r =
      run("verify phases\nchoose mnuLava\nclick Command1\nerupt until burst 1\nspeedcal 1e39\n"
          "erupt until burst 1\nerupt until burst 1\nprint curPhase\nverify\n");
  EXPECT_EQ(r.status, 2) << r.err;
  // Phases are verified until the first that fails; the script runs on to its end.
  EXPECT_EQ(r.out,
            "verify: layer 2 opened: speedCal is inf\n"
            "curPhase=3\n"
            "verify: speedCal is inf\n");
}

// Two layers of a cone about column 640, every vent at `vent`.
std::string coneWithVentAt(int16_t vent) {
  SimState st;
  st.curPhase = 2;
  st.ventX = vent;
  for (int k = 1; k <= 2; ++k) {
    st.ventCol[static_cast<size_t>(k)] = vent;
    st.ventElev[static_cast<size_t>(k)] = 5.0f * static_cast<float>(k - 1);
    st.layerColor[static_cast<size_t>(k)] = k == 1 ? 12 : 2;
    for (int x = 1; x <= kColumns; ++x)
      st.layerTop(x, k) =
          std::max(0.0f, 30.0f * static_cast<float>(k) - static_cast<float>(std::abs(x - 640)) / 8);
  }
  return writeTopo(st);
}

// A file may hold any 16-bit vent column, as a vent typed at 0 km saves one; every process takes
// the vent within the section, and the record verifies sound before and after each of them.
TEST(BatchVerify, FilesWithVentsOffTheSectionRunEveryKindSoundly) {
  const std::string runs[] = {
      "choose mnuLava\nclick Command1\nerupt until burst 3\n",
      "choose mnuDome\nclick Command1\nerupt until burst 3\n",
      "choose mnuStrom\ntype txtStr 0.2\ncheck chkCaldDiat\nclick Command1\nerupt until burst 3\n",
      "choose mnuPlin\ncheck chkCaldDiat\nclick Command1\nerupt until burst 2\n",
      "choose mnuPfs\ncheck chkDirected\nclick Command1\nerupt until burst 2\n",
      "choose mnuCol\nclick Command1\nerupt\n",
      "choose mnuTec\ncheck opFault\nclick Command2\nerupt\n",
      "choose mnuTec\ncheck opErode\nclick Command2\nerupt until cycle 2\n",
      "choose mnuAuto\nerupt until phase 8\n",
  };
  for (const int16_t vent : {int16_t{-32768}, int16_t{0}, int16_t{1281}, int16_t{32767}}) {
    SCOPED_TRACE(vent);
    const std::string file = ::testing::TempDir() + "vent" + std::to_string(vent) + ".TOP";
    std::ofstream(file, std::ios::binary) << coneWithVentAt(vent);
    const std::string picture = file + ".svg";
    std::remove(picture.c_str());
    std::string script = "seed 5\nopen " + file +
                         "\nprint ventX ventCol[2]\nverify\ncore 0\ncore 12.8\ncore 25.6\n"
                         "export " +
                         picture + "\nverify phases\n";
    for (const std::string& kind : runs)
      script += "open " + file + "\n" + kind + "verify\nprint curPhase\n";
    const Outcome r = run(script);
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_EQ(r.err, "");
    const std::string v = std::to_string(vent);
    // The vent as read, then a sound record, and the cores of the file's two layers.
    const std::string opened = "ventX=" + v + "\nventCol[2]=" + v + "\nverify: ok\n";
    EXPECT_EQ(r.out.substr(0, opened.size()), opened);
    EXPECT_NE(r.out.find("core: 2,"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("message: "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("disabled: "), std::string::npos) << r.out;
    std::ifstream svg(picture);
    EXPECT_TRUE(svg.good()) << "no picture exported";
    // Every run verified sound, and each laid its layer on the file's two (the fault has none).
    const std::string ran = "verify: ok\ncurPhase=";
    size_t runsOk = 0, pos = 0;
    while ((pos = r.out.find(ran, pos)) != std::string::npos) {
      pos += ran.size();
      const int layers = std::stoi(r.out.substr(pos));
      EXPECT_GE(layers, 2);
      ++runsOk;
    }
    EXPECT_EQ(runsOk, std::size(runs)) << r.out;
    EXPECT_NE(r.out.find("curPhase=8"), std::string::npos) << "the automatic history";
  }
}

}  // namespace
}  // namespace tovan

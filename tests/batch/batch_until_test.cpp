// How a scripted run ends: every kind with every "until" form, counted in yields, and where a
// plain "erupt" ends an automatic history.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "batch/batch.h"
#include "fakes/script_run.h"

namespace tovan {
namespace {

using Outcome = test::ScriptRun;

Outcome run(const std::string& script) {
  return test::runScript(script);
}

enum class End {
  Refused,        // a line error before anything runs
  Reached,        // halted where the line says, or run to its own end there
  Short,          // ran to its own end before it got there, as a fault or a collapse does
  GaveUpAtOnce,   // halted at the first yield: nothing the run does can get it there
  GaveUpAtBound,  // halted once the bound showed it would not get there in time
};

TEST(BatchUntil, EveryKindWithEveryGoalEndsAsItCanAndSaysSo) {
  // Two lava layers first, so that every kind can be chosen.
  const std::string two =
      "seed 3\nchoose mnuLava\nclick Command1\nerupt until burst 8\n"
      "erupt until burst 6\n";
  const std::string lava = "choose mnuLava\nclick Command1\n";
  const std::string dome = "choose mnuDome\nclick Command1\n";
  const std::string strom = "choose mnuStrom\nclick Command1\n";
  const std::string plin = "choose mnuPlin\nclick Command1\n";
  const std::string pfs = "choose mnuPfs\nclick Command1\n";
  const std::string collapse = "choose mnuCol\ntype txtCbase 14\nclick Command1\n";
  const std::string fault = "choose mnuTec\ncheck opFault\nclick Command2\n";
  const std::string erode = "choose mnuTec\ncheck opErode\nclick Command2\n";
  const std::string automatic = "choose mnuAuto\n";
  const std::string staticStrom = "choose mnuStatic\n" + strom;
  const std::string staticAuto = "choose mnuStatic\n" + automatic;
  const char* untilHalt = "this eruption runs until Halt";
  const char* noCycles = "this run has no erosion cycles";
  const char* noBursts = "this run has no bursts";
  const char* noLayer = "'until phase' needs a whole number from 0 to 100, not '101'";
  const char* forever = "until burst 1000000000";
  struct Case {
    const std::string& kind;
    const char* line;  // what follows "erupt"
    End end;
    int phase = -1;            // curPhase after it, where it is fixed
    const char* error = "";    // for a refusal
    bool longHistory = false;  // may take more than the bound, at a pace within reach
  } cases[] = {
      {lava, "", End::Refused, -1, untilHalt},
      {lava, "until burst 3", End::Reached, 3},
      {lava, "until phase 3", End::Reached, 3},
      {lava, "until phase 4", End::Reached, 4},  // a whole flow of 1000 bursts on layer 3
      {lava, "until cycle 1", End::Refused, -1, noCycles},
      {lava, "until phase 101", End::Refused, -1, noLayer},
      {lava, forever, End::GaveUpAtBound},
      {dome, "", End::Refused, -1, untilHalt},
      {dome, "until burst 3", End::Reached, 3},
      {dome, "until phase 3", End::Reached, 3},
      {dome, "until cycle 1", End::Refused, -1, noCycles},
      {dome, "until phase 101", End::Refused, -1, noLayer},
      {dome, forever, End::GaveUpAtBound},
      {strom, "", End::Refused, -1, untilHalt},
      {strom, "until burst 2", End::Reached, 3},
      {strom, "until phase 3", End::Reached, 3},
      {strom, "until cycle 1", End::Refused, -1, noCycles},
      {strom, forever, End::GaveUpAtBound},
      {plin, "", End::Refused, -1, untilHalt},
      {plin, "until burst 2", End::Reached, 3},
      {plin, "until phase 3", End::Reached, 3},
      {plin, "until cycle 1", End::Refused, -1, noCycles},
      {plin, forever, End::GaveUpAtBound},
      {pfs, "", End::Refused, -1, untilHalt},
      {pfs, "until burst 2", End::Reached, 3},
      {pfs, "until phase 3", End::Reached, 3},
      {pfs, "until cycle 1", End::Refused, -1, noCycles},
      {pfs, forever, End::GaveUpAtBound},
      {collapse, "", End::Reached, 3},
      {collapse, "until burst 1", End::Refused, -1, noBursts},
      {collapse, "until phase 3", End::Reached, 3},
      {collapse, "until phase 4", End::Short, 3},
      {collapse, "until cycle 1", End::Refused, -1, noCycles},
      {collapse, "until phase 101", End::Refused, -1, noLayer},
      {fault, "", End::Reached, 2},
      {fault, "until burst 1", End::Refused, -1, noBursts},
      {fault, "until phase 2", End::Reached, 2},
      {fault, "until phase 3", End::Short, 2},
      {fault, "until cycle 1", End::Refused, -1, noCycles},
      {erode, "", End::Refused, -1, untilHalt},
      {erode, "until burst 1", End::Refused, -1, noBursts},
      {erode, "until cycle 2", End::Reached, 3},
      {erode, "until phase 3", End::Reached, 3},
      {erode, "until phase 4", End::GaveUpAtOnce},  // erosion lays one layer
      {erode, "until phase 101", End::Refused, -1, noLayer},
      {automatic, "", End::Reached, 100, "", true},
      {automatic, "until burst 3", End::Reached},
      {automatic, "until phase 5", End::Reached, 5},
      {automatic, "until cycle 1", End::Reached},  // an erosion interval
      {automatic, "until phase 101", End::Refused, -1, noLayer},
      {automatic, forever, End::GaveUpAtBound},
      // Static eruptions open no layer, and a static history has no intervals.
      {staticStrom, "until burst 2", End::Reached, 2},
      {staticStrom, "until phase 2", End::Reached, 2},
      {staticStrom, "until phase 3", End::GaveUpAtOnce},
      {staticAuto, "", End::GaveUpAtOnce},
      {staticAuto, "until burst 2", End::Reached, 2},
      {staticAuto, "until phase 3", End::GaveUpAtOnce},
      {staticAuto, "until cycle 1", End::GaveUpAtOnce},
  };
  for (const Case& c : cases) {
    const std::string erupt = std::string("erupt ") + c.line;
    SCOPED_TRACE(c.kind + erupt);
    const Outcome r = run(two + c.kind + erupt + "\nprint curPhase\n");
    const std::string phaseLine = "curPhase=" + std::to_string(c.phase) + "\n";
    switch (c.end) {
      case End::Refused:
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        EXPECT_EQ(r.yields, 0);
        EXPECT_EQ(r.out, "");
        break;
      case End::Reached:
      case End::Short:
        EXPECT_EQ(r.status, 0) << r.err;
        if (c.phase >= 0) {
          EXPECT_EQ(r.out, phaseLine);
        }
        EXPECT_GE(r.yields, 1);
        EXPECT_LE(r.yields, c.longHistory ? BatchSession::kYieldReach : BatchSession::kYieldBound);
        break;
      case End::GaveUpAtOnce:
      case End::GaveUpAtBound:
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("the eruption did not get there; it was halted"), std::string::npos)
            << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.yields, c.end == End::GaveUpAtOnce ? 1 : BatchSession::kYieldBound + 1);
        break;
    }
  }
}

// In a script nobody presses Halt: a plain "erupt" in automatic mode ends once the section holds
// its hundred layers, at the end of that layer's turn, or after one static turn on a full section.
// A goal of bursts goes on past the hundredth layer, on static turns, as the window does.
TEST(BatchUntil, APlainEruptEndsAHistoryAtItsHundredthLayer) {
  const Outcome r =
      run("seed 5\nchoose mnuAuto\nerupt until phase 99\n"
          "erupt\nprint curPhase mnuStatic.checked StatusBar2.1 StatusBar2.2 haltFlag\n"
          "erupt\nprint curPhase mnuStatic.checked\n"
          "watch StatusBar2.1\nerupt until burst 60\nprint curPhase\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string full =
      "curPhase=100\nmnuStatic.checked=0\n"
      "StatusBar2.1=Select Parameters or Continue with Auto Eruption\n"
      "StatusBar2.2=Dormant   \nhaltFlag=0\n"
      "curPhase=100\nmnuStatic.checked=1\n";
  ASSERT_EQ(r.out.substr(0, full.size()), full);
  // The static turns of the last run, one message line each.
  std::istringstream watched(r.out.substr(full.size()));
  int turns = 0;
  for (std::string line; std::getline(watched, line);) {
    EXPECT_EQ(line.find("Lava"), std::string::npos) << line;
    EXPECT_EQ(line.find("Interval"), std::string::npos) << line;
    if (line.size() > 9 && line.substr(line.size() - 9) == " Eruption" &&
        line.find("Continue") == std::string::npos)
      ++turns;
  }
  EXPECT_GE(turns, 2) << r.out;
  EXPECT_EQ(r.out.substr(r.out.size() - 13), "curPhase=100\n");

  const Outcome started =
      run("seed 6\nswitches /a\nprint curPhase mnuStatic.checked StatusBar2.1\n");
  ASSERT_EQ(started.status, 0) << started.err;
  EXPECT_EQ(started.out,
            "curPhase=100\nmnuStatic.checked=0\n"
            "StatusBar2.1=Select Parameters or Continue with Auto Erupt\n");
}

}  // namespace
}  // namespace tovan

// tovan-batch's goto and rerun: what they print, what they refuse, and the file a re-run saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "batch/batch.h"

namespace tovan {
namespace {

struct Script {
  std::ostringstream out, err;
  BatchSession session{out, err, BatchHooks{}, "/opt/tovan"};
  int run(const std::string& text) {
    out.str("");
    err.str("");
    std::istringstream in(text);
    return session.run(in);
  }
};

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct BatchRerun : ::testing::Test {
  // A folder a test of its own: ctest runs the tests at once.
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                              (std::string("batch_rerun_") +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(dir); }
  std::string file(const char* name) const { return (dir / name).string(); }
};

// An automatic history that ends by itself at its hundredth layer (its Halt comes after the last
// turn, between events) and manual runs before it: a re-run of each saves the same file.
TEST_F(BatchRerun, ARerunSavesTheSameFileAndSaysWhatItReplayed) {
  Script s;
  ASSERT_EQ(s.run("seed 3\nchoose mnuLava\ntype txtLoc 9\nclick Command1\nerupt until burst 2\n"
                  "choose mnuTec\ncheck opFault\nclick Command2\nerupt\n"
                  "choose mnuFast\nchoose mnuAuto\nerupt\nsave " +
                  file("now.TOP") + "\n"),
            0)
      << s.err.str();
  const std::string now = readFile(file("now.TOP"));
  ASSERT_FALSE(now.empty());
  for (const char* number : {"1", "2", "3"}) {
    SCOPED_TRACE(number);
    ASSERT_EQ(s.run(std::string("rerun ") + number + "\nsave " + file("again.TOP") + "\n"), 0)
        << s.err.str();
    EXPECT_EQ(s.out.str().rfind("rerun: ", 0), 0u) << s.out.str();
    EXPECT_NE(s.out.str().find(" skipped\n"), std::string::npos);
    EXPECT_TRUE(readFile(file("again.TOP")) == now);
  }
  // Undo takes the re-run back as one step: the history's first line shows what it was.
  ASSERT_EQ(s.run("rerun 1 vent=11\nhistory\n"), 0) << s.err.str();
  EXPECT_NE(s.out.str().find("event: 1,Basaltic Lava,1,vent=11 "), std::string::npos);
  ASSERT_EQ(s.run("undo\nhistory\nsave " + file("undone.TOP") + "\n"), 0) << s.err.str();
  EXPECT_NE(s.out.str().find("event: 1,Basaltic Lava,1,vent=9 "), std::string::npos);
  EXPECT_TRUE(readFile(file("undone.TOP")) == now);
}

// An automatic history of 40 layers: its first, a middle and its last turn re-run save the same
// file; a middle turn re-run at another speed changes it, and at its own speed gives it back.
TEST_F(BatchRerun, ATurnOfAnAutomaticHistoryIsReRunToTheSameFile) {
  Script s;
  ASSERT_EQ(s.run("seed 11\nchoose mnuAuto\nerupt until phase 40\nsave " + file("auto.TOP") +
                  "\nhistory\n"),
            0)
      << s.err.str();
  const std::string now = readFile(file("auto.TOP"));
  const std::string history = s.out.str();
  const auto events = static_cast<int>(std::count(history.begin(), history.end(), '\n'));
  ASSERT_GT(events, 40);
  const std::string middle = std::to_string(events / 2);
  for (const std::string& number : {std::string("1"), middle, std::to_string(events)}) {
    SCOPED_TRACE(number);
    ASSERT_EQ(s.run("rerun " + number + "\nsave " + file("again.TOP") + "\n"), 0) << s.err.str();
    EXPECT_EQ(s.out.str(), "rerun: " + std::to_string(events - std::stoi(number)) +
                               " events replayed, 0 skipped\n");
    EXPECT_TRUE(readFile(file("again.TOP")) == now);
  }
  ASSERT_EQ(s.run("rerun " + middle + " speed=slow\nsave " + file("slow.TOP") + "\nhistory\n"), 0)
      << s.err.str();
  EXPECT_FALSE(readFile(file("slow.TOP")) == now);
  // The turn re-run says so; the one after it keeps its own speed.
  const std::string after = s.out.str().substr(s.out.str().find("\nevent: " + middle + ","));
  const std::size_t next = after.find("\nevent: ", 1);
  EXPECT_NE(after.substr(0, next).find(" speed=slow "), std::string::npos) << after;
  EXPECT_NE(after.substr(next, after.find("\nevent: ", next + 1) - next).find(" speed=normal "),
            std::string::npos);
  ASSERT_EQ(s.run("rerun " + middle + " speed=normal\nsave " + file("again.TOP") + "\nhistory\n"),
            0)
      << s.err.str();
  EXPECT_TRUE(readFile(file("again.TOP")) == now);
  EXPECT_EQ(s.out.str().substr(s.out.str().find("event: ")), history);
}

// The lists a re-run can change: a caldera's style and the side a vertical fault lowers, each
// changed and given back.
TEST_F(BatchRerun, AStyleAndADownSideAreChangedAndGivenBack) {
  Script s;
  ASSERT_EQ(s.run("seed 4\nchoose mnuDome\ntype txtLoc 12\nclick Command1\nerupt until burst 12\n"
                  "choose mnuPlin\ntype txtLoc 12\ntype txtStr 0.9\ncheck chkCaldDiat\n"
                  "click Command1\nerupt until burst 6\nchoose mnuTec\ncheck opFault\n"
                  "type txtTloc 8\ntype txtMag 9\nclick Command2\nerupt\nsave " +
                  file("lists.TOP") + "\n"),
            0)
      << s.err.str();
  const std::string now = readFile(file("lists.TOP"));
  struct Case {
    const char* event;
    const char* changed;
    const char* original;
  } cases[] = {{"2", "style=mazama", "style=valles"}, {"3", "down=left", "down=right"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.changed);
    const std::string line = std::string("event: ") + c.event + ",";
    ASSERT_EQ(s.run(std::string("rerun ") + c.event + " " + c.changed + "\nhistory\nsave " +
                    file("changed.TOP") + "\n"),
              0)
        << s.err.str();
    const std::string changed = s.out.str().substr(s.out.str().find(line));
    EXPECT_NE(changed.substr(0, changed.find('\n')).find(std::string(" ") + c.changed + " "),
              std::string::npos)
        << changed;
    EXPECT_FALSE(readFile(file("changed.TOP")) == now);
    ASSERT_EQ(s.run(std::string("rerun ") + c.event + " " + c.original + "\nsave " +
                    file("again.TOP") + "\n"),
              0)
        << s.err.str();
    EXPECT_TRUE(readFile(file("again.TOP")) == now);
  }
  EXPECT_EQ(s.run("rerun 2 style=round\n"), 2);
  EXPECT_NE(s.err.str().find("no style 'round'"), std::string::npos) << s.err.str();
  EXPECT_EQ(s.run("rerun 3 down=up\n"), 2);
  EXPECT_NE(s.err.str().find("no down 'up'"), std::string::npos) << s.err.str();
}

// Where a re-run leaves the ground so that a later event cannot run as it did, that event is
// skipped, and its line says so; the original value given back runs it again. A history whose
// Static Eruption option changed between its runs re-runs as it was.
TEST_F(BatchRerun, ALaterEventThatCannotRunAsItDidIsSkippedAndTriedAgain) {
  const std::string strombolian =
      "seed 6\nchoose mnuStrom\ntype txtLoc 12\nclick Command1\nerupt until burst 30\n";
  struct Case {
    const char* name;
    std::string script;
    const char* changed;
    const char* original;
    const char* said;  // what the changed re-run prints
    int skipped;       // the event it skips
  } cases[] = {
      // Nothing is left for the collapse to act on: it cannot begin.
      {"collapse",
       strombolian + "choose mnuCol\ntype txtCtop 12.2\ntype txtCbase 10\nclick Command1\n"
                     "erupt\nchoose mnuStrom\ntype txtLoc 18\nclick Command1\n"
                     "erupt until burst 3\n",
       "static=1", "static=0", "rerun: 1 events replayed, 1 skipped\n", 2},
      // The cone the collapse cut is laid elsewhere: at the scarp the ground is flat, and the
      // collapse would leave it as it found it.
      {"scarp",
       strombolian + "choose mnuCol\ntype txtCtop 12.2\ntype txtCbase 10\nclick Command1\n"
                     "erupt\nchoose mnuStrom\ntype txtLoc 18\nclick Command1\n"
                     "erupt until burst 3\n",
       "vent=3", "vent=12", "rerun: 1 events replayed, 1 skipped\n", 2},
      // A diatreme and its cone take two layers: the hundredth comes a run sooner, and the last
      // eruption finds no layer to open.
      {"layers",
       strombolian + "choose mnuAuto\nerupt until phase 99\nchoose mnuPlin\n"
                     "type txtLoc 14\nclick Command1\nerupt until burst 2\n",
       "diatreme=1", "diatreme=0", "rerun: 115 events replayed, 1 skipped\n", 117},
      {"static",
       strombolian + "choose mnuStatic\nchoose mnuStrom\nclick Command1\nerupt until burst 3\n"
                     "choose mnuStatic\nchoose mnuLava\nclick Command1\nerupt until burst 3\n",
       "static=0", "static=0", "rerun: 2 events replayed, 0 skipped\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script s;
    ASSERT_EQ(s.run(c.script + "save " + file("before.TOP") + "\n"), 0) << s.err.str();
    const std::string before = readFile(file("before.TOP"));
    ASSERT_EQ(s.run(std::string("rerun 1 ") + c.changed + "\nprint curPhase\n"), 0) << s.err.str();
    EXPECT_EQ(s.out.str().substr(0, s.out.str().find('\n') + 1), c.said);
    ASSERT_EQ(s.run("history\n"), 0);
    std::istringstream lines(s.out.str());
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      SCOPED_TRACE(line);
      ++number;
      EXPECT_EQ(line.ends_with(" skipped=1"), number == c.skipped);
    }
    ASSERT_EQ(
        s.run(std::string("rerun 1 ") + c.original + "\nhistory\nsave " + file("again.TOP") + "\n"),
        0)
        << s.err.str();
    EXPECT_EQ(s.out.str().find("skipped=1"), std::string::npos);
    EXPECT_TRUE(readFile(file("again.TOP")) == before);
  }
}

TEST_F(BatchRerun, GotoViewsThePastAndRefusesRunsUntilNow) {
  Script s;
  ASSERT_EQ(s.run("seed 5\nchoose mnuLava\ntype txtLoc 9\nclick Command1\nerupt until burst 2\n"
                  "choose mnuDome\ntype txtLoc 14\nclick Command1\nerupt until burst 3\n"),
            0);
  ASSERT_EQ(s.run("goto 1\nprint curPhase\ngoto now\nprint curPhase\n"), 0) << s.err.str();
  EXPECT_EQ(s.out.str(), "curPhase=1\ncurPhase=2\n");
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"goto 3\n", "there is no event '3'"},
      {"goto 0\n", "there is no event '0'"},
      {"goto later\n", "there is no event 'later'"},
      {"goto 1\nerupt until burst 1\n", "viewing event 1: 'erupt' needs 'goto now' first"},
      {"goto 2\nrerun 1\n", "viewing event 2: 'rerun' needs 'goto now' first"},
      {"rerun 1 vent\n", "'vent' is not name=value"},
      {"rerun 2 wind=3\n", "event 2 has no field 'wind' a re-run can change"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(s.run(c.script), 2);
    EXPECT_NE(s.err.str().find(c.error), std::string::npos) << s.err.str();
    s.run("goto now\n");
  }
}

}  // namespace
}  // namespace tovan

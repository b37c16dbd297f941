// tovan-batch's history verb, and the history that save and open carry beside a .TOP file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "model/journal.h"
#include "model/kind_table.h"

namespace tovan {
namespace {

// One session a test, its script given in parts; what each part printed.
struct Session {
  std::ostringstream out, err;
  BatchSession session{out, err, BatchHooks{}, "/opt/tovan"};
  std::string run(const std::string& script) {
    out.str("");
    std::istringstream in(script);
    EXPECT_EQ(session.run(in), 0) << err.str();
    return out.str();
  }
  std::vector<std::string> history() {
    std::vector<std::string> lines;
    std::istringstream in(run("history\n"));
    for (std::string line; std::getline(in, line);) {
      EXPECT_EQ(line.rfind("event: ", 0), 0u) << line;
      lines.push_back(line.substr(7));
    }
    return lines;
  }
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> split(const std::string& line, char by) {
  std::vector<std::string> parts;
  std::istringstream in(line);
  for (std::string part; std::getline(in, part, by);) parts.push_back(part);
  return parts;
}

// The seeded runs of several kinds: each line tells what was typed, what the run laid and how it
// ended, the Halt at the very yield the script's Halt came (the runner counts them too).
TEST(BatchHistory, EachRunIsALineThatTellsWhatRanAndHowItEnded) {
  Session s;
  s.run("seed 7\nchoose mnuLava\ntype txtLoc 8.5\nclick Command1\nerupt until burst 3\n");
  const long long lavaHalt = s.session.lastRunYields();
  s.run(
      "choose mnuStrom\ntype txtLoc 12.8\ntype txtWind 10\nclick Command1\n"
      "erupt until burst 14\n");
  const long long strombolianHalt = s.session.lastRunYields();
  s.run(
      "choose mnuTec\ncheck opFault\ntype txtMag 7\nclick Command2\nerupt\n"
      "choose mnuTec\ncheck opErode\nclick Command2\nerupt until cycle 3\n");
  const long long erosionHalt = s.session.lastRunYields();
  s.run("choose mnuFast\nchoose mnuGmars\nchoose mnuAuto\nerupt until phase 16\n");
  const std::vector<std::string> lines = s.history();
  ASSERT_GT(lines.size(), 5u);
  const std::string h = " halt=";
  EXPECT_EQ(lines[0], "1,Basaltic Lava,1,vent=8.5 speed=normal gravity=earth static=0 bursts=3" +
                          h + std::to_string(lavaHalt));
  EXPECT_EQ(lines[1],
            "2,Strombolian,2,vent=12.8 strength=1.00 wind=10 particles=50 diatreme=0 "
            "speed=normal gravity=earth static=0 bursts=14" +
                h + std::to_string(strombolianHalt));
  EXPECT_EQ(lines[2],
            "3,Faulting,0,vent=12.8 throw=7 dip=0 down=right speed=normal "
            "gravity=earth static=0 bursts=0 halt=none");
  EXPECT_EQ(lines[3], "4,Erosion,3,speed=normal gravity=earth static=0 cycles=3" + h +
                          std::to_string(erosionHalt));

  // The automatic run: an event a turn and an interval, numbered on, each layer opened once and
  // in turn, in the colours of the kind the line names; the run's Halt in its last event.
  int layer = 3, intervals = 0;
  for (std::size_t i = 4; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    const std::vector<std::string> fields = split(lines[i], ',');
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0], std::to_string(i + 1));
    EXPECT_NE(fields[3].find("speed=fast gravity=mars static=0 "), std::string::npos);
    EXPECT_EQ(fields[3].find("halt=none") == std::string::npos, i + 1 == lines.size());
    const std::string& kind = fields[1];
    const int opened = std::stoi(fields[2]);
    if (kind == "Faulting") {
      ++intervals;
      EXPECT_EQ(opened, 0);
      EXPECT_EQ(fields[3].rfind("vent=", 0), 0u);
      continue;
    }
    ASSERT_EQ(opened, ++layer);
    const std::string colour = s.run("print layerColor[" + std::to_string(opened) + "]\n");
    const int c = std::stoi(colour.substr(colour.find('=') + 1));
    if (kind == "Erosion") {
      ++intervals;
      EXPECT_EQ(c, kSediments.colours[0]);
      continue;
    }
    const KindRow* row = nullptr;
    for (const KindRow& r : kindRows())
      if (menuName(r) == kind) row = &r;
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(c == row->deposit.colours[0] || c == row->deposit.colours[1]) << c;
    EXPECT_EQ(fields[3].rfind("vent=", 0), 0u);
    EXPECT_NE(fields[3].find(" bursts="), std::string::npos);
  }
  EXPECT_EQ(layer, 16);
  EXPECT_GT(intervals, 0);
}

// Save writes the history beside the file and Open reads it back; one saved with other bytes
// is not read, and says so.
TEST(BatchHistory, SaveAndOpenCarryTheHistoryThatBelongsToTheFile) {
  const std::string dir = ::testing::TempDir() + "batch_history/";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Session s;
  s.run(
      "seed 5\nchoose mnuLava\nclick Command1\nerupt until burst 2\nchoose mnuStrom\n"
      "click Command1\nerupt until burst 3\nsave " +
      dir + "A.TOP\n");
  const std::vector<std::string> before = s.history();
  ASSERT_EQ(before.size(), 2u);
  const std::string written = readFile(dir + "A.TOP.history");
  ASSERT_FALSE(written.empty());

  EXPECT_EQ(s.run("new\n"), "");  // saved: nothing to ask
  EXPECT_TRUE(s.history().empty());
  EXPECT_EQ(s.run("open " + dir + "A.TOP\n"), "");
  EXPECT_EQ(s.history(), before);
  // Read and written again, the same text.
  s.run("save " + dir + "B.TOP\n");
  EXPECT_EQ(readFile(dir + "B.TOP.history"), written);

  // A run after the open follows the history read; a file without a history starts one.
  s.run("choose mnuLava\nclick Command1\nerupt until burst 1\n");
  EXPECT_EQ(s.history().size(), 3u);
  std::filesystem::copy_file(dir + "A.TOP", dir + "C.TOP");
  EXPECT_EQ(s.run("open " + dir + "C.TOP\n").find("message:"), std::string::npos);
  EXPECT_EQ(s.history(), std::vector<std::string>{"1,Opened C.TOP,0,"});

  // The history of A beside a file that is not A.
  std::filesystem::copy_file(dir + "A.TOP.history", dir + "C.TOP.history");
  std::string other = readFile(dir + "C.TOP");
  other[other.find('\n') + 1] ^= 1;  // a colour toggle 0 and 1 changed: a file still read
  std::ofstream(dir + "C.TOP", std::ios::binary) << other;
  EXPECT_EQ(s.run("open " + dir + "C.TOP\n"),
            "message: The history beside C.TOP does not belong to it and was not read.\n");
  EXPECT_EQ(s.history(), std::vector<std::string>{"1,Opened C.TOP,0,"});
  // One that is no history at all is not read either, and says where it went wrong.
  std::ofstream(dir + "C.TOP.history", std::ios::binary) << "Tovan history 1\ntop fnv1a64 x\n";
  EXPECT_EQ(s.run("open " + dir + "C.TOP\n"),
            "message: The history beside C.TOP was not read: line 2: no hash of the topographic "
            "file.\n");
  EXPECT_EQ(s.history(), std::vector<std::string>{"1,Opened C.TOP,0,"});
}

// What the events did is not in the file: Open makes it again, so the time view of a history read
// back is the one drawn before it was saved. One that begins with a file opened says what it
// cannot know.
TEST(BatchHistory, OpenMakesTheTimeViewAgain) {
  const std::string dir = ::testing::TempDir() + "batch_history_traces/";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Session s;
  s.run(
      "seed 5\nchoose mnuStrom\nclick Command1\nerupt until burst 20\nchoose mnuTec\n"
      "check opFault\ntype txtMag 9\nclick Command2\nerupt\nchoose mnuFast\n"
      "choose mnuAuto\nerupt until phase 12\nsave " +
      dir + "T.TOP\ntimeview " + dir + "saved.svg\nnew\nopen " + dir + "T.TOP\ntimeview " + dir +
      "read.svg\n");
  const std::string saved = readFile(dir + "saved.svg");
  EXPECT_NE(saved.find("<path"), std::string::npos);
  EXPECT_TRUE(readFile(dir + "read.svg") == saved);

  // A history that begins with a file opened: made again from that file while it is beside it.
  std::filesystem::copy_file(dir + "T.TOP", dir + "U.TOP");
  s.run("open " + dir + "U.TOP\nchoose mnuLava\nclick Command1\nerupt until burst 2\nsave " + dir +
        "V.TOP\ntimeview " + dir + "opened.svg\nnew\nopen " + dir + "V.TOP\ntimeview " + dir +
        "reopened.svg\n");
  const std::string opened = readFile(dir + "opened.svg");
  EXPECT_NE(opened.find(">U.TOP as opened: how its layers were laid is not known<"),
            std::string::npos);
  EXPECT_TRUE(readFile(dir + "reopened.svg") == opened);
  // Without it, the rows say what is not known.
  std::filesystem::remove(dir + "U.TOP");
  s.run("new\nopen " + dir + "V.TOP\ntimeview " + dir + "unknown.svg\n");
  const std::string unknown = readFile(dir + "unknown.svg");
  EXPECT_NE(unknown.find(">U.TOP as opened: how its layers were laid is not known<"),
            std::string::npos);
  EXPECT_NE(unknown.find(">Not known: this history begins with U.TOP as it was opened, and that "
                         "file is not at hand as it was<"),
            std::string::npos);
}

// The history the start-up writes is one run: its events can be viewed, and one undo takes it
// back to the empty section it began with.
TEST(BatchHistory, TheStartUpHistoryIsOneRunThatCanBeViewedAndUndone) {
  Session s;
  s.run("seed 11\nswitches /a until phase 6\n");
  const std::vector<std::string> lines = s.history();
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(s.run("goto 2\nprint curPhase\n").find("curPhase="), 0u);
  EXPECT_EQ(s.run("goto now\nprint curPhase\n"), "curPhase=6\n");
  EXPECT_EQ(s.run("undo\nprint curPhase\n"), "curPhase=0\n");
  EXPECT_TRUE(s.history().empty());
  EXPECT_EQ(s.run("redo\nprint curPhase\n"), "curPhase=6\n");
  EXPECT_EQ(s.history(), lines);
}

TEST(BatchHistory, AHundredLayerAutomaticHistoryKeepsWellUnder100KB) {
  const std::string dir = ::testing::TempDir() + "batch_history_100/";
  std::filesystem::create_directories(dir);
  Session s;
  EXPECT_EQ(s.run("seed 3\nchoose mnuAuto\nerupt\nprint curPhase\nsave " + dir + "H.TOP\n"),
            "curPhase=100\n");
  const std::vector<std::string> lines = s.history();
  EXPECT_GT(lines.size(), 100u);
  EXPECT_LT(std::filesystem::file_size(dir + "H.TOP.history"), 100'000u);
}

}  // namespace
}  // namespace tovan

// tovan-batch's exercise verbs: units, drill, answer and grade, and what is disabled while an
// exercise is open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/script_run.h"

namespace tovan {
namespace {

using test::runScript;

std::vector<std::string> linesOf(const std::string& text, const std::string& prefix) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
  return out;
}

std::string labelsOfKey(const std::string& out) {
  std::string order;
  for (const std::string& line : linesOf(out, "key: "))
    order += (order.empty() ? "" : ",") + line.substr(0, line.find(','));
  return order;
}

TEST(BatchExercise, UnitsDrillAndGradeInTheirFormats) {
  const auto run = runScript("exercise 42 20\nunits\ndrill 5\nanswer key\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> units = linesOf(run.out, "unit: ");
  ASSERT_GE(units.size(), 10u);
  const std::regex unit(R"(([A-Z]+|F[0-9]+|E[0-9]+),[A-Za-z /]+,[0-9]+\.[0-9]{2},-?[0-9.]+)");
  for (const std::string& line : units) EXPECT_TRUE(std::regex_match(line, unit)) << line;
  const std::vector<std::string> core = linesOf(run.out, "drill: ");
  ASSERT_GE(core.size(), 2u);
  EXPECT_EQ(core.back(), "-,Basement,0,");
  const std::vector<std::string> key = linesOf(run.out, "key: ");
  EXPECT_EQ(key.size(), units.size());
  for (const std::string& line : key)
    EXPECT_TRUE(std::regex_match(line, std::regex(R"([A-Z0-9]+,[0-9]+ [A-Za-z /]+)"))) << line;

  // The key given back is right in every pair; the same script twice gives the same lines.
  const std::string order = labelsOfKey(run.out);
  const auto graded = runScript("exercise 42 20\nanswer order " + order + "\ngrade\n");
  ASSERT_EQ(graded.status, 0) << graded.err;
  const std::vector<std::string> grade = linesOf(graded.out, "grade: ");
  ASSERT_EQ(grade.size(), 1u);
  EXPECT_TRUE(std::regex_match(grade[0], std::regex(R"(([0-9]+)/\1,0/0,100)"))) << grade[0];
  EXPECT_EQ(runScript("exercise 42 20\nunits\ndrill 5\nanswer key\n").out, run.out);
}

TEST(BatchExercise, AVentIsGradedWithTheOrder) {
  const auto key = runScript("exercise 42 20\nanswer key\n");
  const std::string order = labelsOfKey(key.out);
  const std::string first = order.substr(0, order.find(','));
  // Marked far off (the section is 25.6 km wide, a vent lies within 12.5 km of the left edge).
  const auto run = runScript("exercise 42 20\nanswer order " + order + "\nanswer vent " + first +
                             " 25\ngrade\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> grade = linesOf(run.out, "grade: ");
  ASSERT_EQ(grade.size(), 1u);
  EXPECT_NE(grade[0].find(",0/1,"), std::string::npos) << grade[0];
}

TEST(BatchExercise, WhileOpenTheHistoryAndLayerNumbersAreDisabled) {
  const auto run = runScript(
      "exercise 5 12\nhistory\ngoto 1\nrerun 1\ntimeview t.png\ncore 3\nsave x.TOP\n"
      "print curPhase\nprint layerTop[640][1]\nwatch curPhase\nprint soundPlaying\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "disabled: history\ndisabled: goto\ndisabled: rerun\ndisabled: timeview\n"
            "disabled: core\ndisabled: save\ndisabled: print\ndisabled: print\n"
            "disabled: watch\nsoundPlaying=0\n");
  // Once the key is out the history is open again.
  const auto after = runScript("exercise 5 12\nanswer key\nhistory\nprint curPhase\n");
  ASSERT_EQ(after.status, 0) << after.err;
  EXPECT_FALSE(linesOf(after.out, "event: ").empty());
  EXPECT_EQ(linesOf(after.out, "curPhase=").size(), 1u);
}

TEST(BatchExercise, BoreholesRefuseTheCoreAfterTheLast) {
  const auto run = runScript(
      "exercise 9 16 boreholes 3\nunits\ndrill 2\ndrill 6\ndrill 10\nunits\ndrill 12\nunits\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("line 7: no cores left"), std::string::npos) << run.err;
  // Nothing is listed before a core is drilled; the refused core lists nothing more.
  const std::string beforeFirst = run.out.substr(0, run.out.find("drill: "));
  EXPECT_EQ(beforeFirst.find("unit: "), std::string::npos);
  EXPECT_FALSE(linesOf(run.out, "unit: ").empty());
}

// An exported picture is the student's too: under the cover in the boreholes level, open where a
// core was drilled, and whole once the answer is out.
TEST(BatchExercise, AnExportInTheBoreholesLevelShowsTheCover) {
  const std::string dir = ::testing::TempDir() + "batch_exercise_export/";
  std::filesystem::create_directories(dir);
  const auto run =
      runScript("exercise 9 16 boreholes 3\nexport " + dir + "covered.svg\ndrill 6\n" + "export " +
                dir + "drilled.svg\nanswer key\nexport " + dir + "answered.svg\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto text = [&](const std::string& name) {
    std::ifstream in(dir + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string covered = text("covered.svg"), drilled = text("drilled.svg"),
                    answered = text("answered.svg");
  EXPECT_FALSE(covered.empty());
  EXPECT_NE(covered, drilled);
  EXPECT_NE(drilled, answered);
  EXPECT_NE(covered, answered);
}

// The history an exercise wrote with fewer kinds and no faults or erosion is made again as it
// was: a re-run with nothing changed, once the answer is out, gives the same section.
TEST(BatchExercise, ANarrowedHistoryIsMadeAgainAsItWas) {
  const std::string dir = ::testing::TempDir() + "batch_exercise_rerun/";
  std::filesystem::create_directories(dir);
  const auto text = [&](const std::string& name) {
    std::ifstream in(dir + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const auto run = runScript(
      "exercise 4 12 kinds=BasalticLava+Plinian tectonics=off\n"
      "answer key\nsave " +
      dir + "A.TOP\nrerun 1\nsave " + dir + "B.TOP\nrerun 6\nsave " + dir + "C.TOP\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(text("A.TOP.history").find(" autotectonics=0"), std::string::npos);
  EXPECT_TRUE(text("B.TOP") == text("A.TOP"));
  EXPECT_TRUE(text("C.TOP") == text("A.TOP"));
  EXPECT_EQ(text("B.TOP.history"), text("A.TOP.history"));
}

TEST(BatchExercise, BadLinesAreRefused) {
  const std::vector<std::string> bad = {
      "exercise 1 7\n",
      "exercise 1 41\n",
      "exercise x 10\n",
      "exercise 1 10 boreholes 2\n",
      "exercise 1 10 kinds=Sector+Plinian\n",
      "exercise 1 10 tectonics=maybe\n",
      "units\n",
      "exercise 1 10\nanswer order A,A\n",
      "exercise 1 10\nanswer order A,NOPE\n",
      "exercise 1 10\nanswer vent F9 3\n",
      "exercise 1 10\nanswer vent A km\n",
      "exercise 1 10\nanswer key\ngrade\n",
  };
  for (const std::string& script : bad) {
    const auto run = runScript(script);
    EXPECT_EQ(run.status, 2) << script;
    EXPECT_NE(run.err.find("tovan-batch: line "), std::string::npos) << script;
  }
  // The kinds by the names of the Parameters menu, blanks left out or the word quoted.
  EXPECT_EQ(runScript("exercise 1 10 kinds=BasalticLava+plinian tectonics=off\nunits\n").status, 0);
  EXPECT_EQ(runScript("exercise 1 10 \"kinds=Silicic Lava+Strombolian\"\nunits\n").status, 0);
}

}  // namespace
}  // namespace tovan

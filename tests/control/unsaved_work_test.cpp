/*
 * Checks that New, Open, Open Sample and Exit ask about unsaved work before a changed section is
 * lost, and that the answer decides whether they go ahead. The fixture gives the program a scratch
 * tree with separate work and program folders and starts it once both are in place. A
 * parameterized test crosses three actions with five answers, scripting the fake message box and
 * save dialog before it clicks the menu item. The other tests cover a section with nothing to
 * save, the order of question and dialog in Open, and where the sample is looked up.
 */
#include "control/unsaved_work.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "fakes/fakes.h"
#include "fakes/topo_samples.h"
#include "model/topo_file.h"
#include "model/topo_format.h"

namespace tovan {
namespace {

namespace fs = std::filesystem;

// A started program in a current folder of its own, with the sample section of three layers in
// its program folder, and one lava flow laid and not saved.
struct UnsavedWork : test::StartedProgram {
  fs::path saved, root;
  void SetUp() override {
    saved = fs::current_path();
    // The process id keeps parallel runs apart. In a parameterized test the name contains a slash,
    // so root lies one folder deeper, which create_directories allows.
    root = fs::temp_directory_path() /
           ("tovan-unsaved-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "work");
    fs::create_directories(root / "program");
    fs::current_path(root / "work");
    std::ofstream(root / "program" / kDefaultTopoFile, std::ios::binary)
        << writeTopo(*test::sampleStack(3));
    rig.process.folder = (root / "program").string();
    // Comes last, so that the current folder, the program folder and the sample file are settled
    // before the program starts.
    StartedProgram::SetUp();
  }
  void TearDown() override {
    // Leaves the scratch tree before it is deleted.
    fs::current_path(saved);
    fs::remove_all(root);
  }
  void layAFlow() {
    choose(f.mnuLava);
    f.Command1.click();
    eruptFor(2);
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_EQ(st.curPhase, 1);
  }
};

// What each action leaves once it has gone ahead.
bool newDone(const test::TestRig& rig) {
  return rig.program->st.curPhase == 0;
}
bool sampleDone(const test::TestRig& rig) {
  return rig.program->st.curPhase == 3;
}
bool exitDone(const test::TestRig& rig) {
  return rig.process.exits == 1;
}

struct Action {
  const char* name;
  // A pointer to member, so the table can be constexpr and each test applies it to its own form.
  Control Form::*item;
  bool (*done)(const test::TestRig&);
};
void PrintTo(const Action& a, std::ostream* out) {
  *out << a.name;
}

constexpr Action kActions[] = {{"New", &Form::mnuNew, newDone},
                               {"Open Sample", &Form::mnuSample, sampleDone},
                               {"Exit", &Form::mnuExit, exitDone}};

TEST_F(UnsavedWork, NothingIsAskedOfASectionAsSavedOrOpened) {
  for (const Action& a : kActions) {
    // Exit is clicked once, after the loop, while the other actions need a running program.
    if (a.item == &Form::mnuExit) continue;
    (f.*(a.item)).click();  // a fresh section, then the sample as opened
    EXPECT_TRUE(a.done(rig)) << a.name;
  }
  f.mnuExit.click();
  EXPECT_TRUE(rig.messages.questions.empty());
  EXPECT_EQ(rig.process.exits, 1);
}

struct Answer {
  const char* name;
  SaveAnswer answer;
  // With Save, an empty optional is a cancelled dialog; a save that is cancelled or refused must
  // stop the action just as Cancel does.
  std::optional<std::string> saveAs;  // what the save dialog returns
  bool goesAhead;
};
const Answer kAnswers[] = {
    {"Cancel", SaveAnswer::Cancel, std::nullopt, false},
    {"Discard", SaveAnswer::Discard, std::nullopt, true},
    {"Save", SaveAnswer::Save, "mine.TOP", true},
    {"SaveCancelled", SaveAnswer::Save, std::nullopt, false},
    {"SaveRefused", SaveAnswer::Save, "TOVAN.TOP", false},
};

void PrintTo(const Answer& a, std::ostream* out) {
  *out << a.name;
}

struct EachAnswer : UnsavedWork, ::testing::WithParamInterface<std::tuple<Action, Answer>> {};

TEST_P(EachAnswer, LeavesWhatItSays) {
  const auto& [action, answer] = GetParam();
  layAFlow();
  const float top = st.layerTop(640, 1);
  rig.messages.answers = {answer.answer};
  rig.files.answer = answer.saveAs;
  (f.*(action.item)).click();
  EXPECT_EQ(rig.messages.questions, std::vector<std::string>{kUnsavedQuestion});
  EXPECT_EQ(action.done(rig), answer.goesAhead);
  if (!answer.goesAhead) {
    EXPECT_EQ(st.curPhase, 1);
    EXPECT_EQ(st.layerTop(640, 1), top);
    EXPECT_EQ(rig.process.exits, 0);
  }
  // The relative name resolves in the work folder. An empty optional never equals a string, so
  // Cancel and Discard expect no file.
  EXPECT_EQ(fs::exists("mine.TOP"), answer.saveAs == "mine.TOP");
}

INSTANTIATE_TEST_SUITE_P(Actions, EachAnswer,
                         ::testing::Combine(::testing::ValuesIn(kActions),
                                            ::testing::ValuesIn(kAnswers)),
                         [](const auto& info) {
                           // Test names may not contain spaces: "Open Sample" with "Save" becomes
                           // OpenSample_Save.
                           std::string name = std::get<0>(info.param).name;
                           name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                           return name + "_" + std::get<1>(info.param).name;
                         });

TEST_F(UnsavedWork, OpenAsksBeforeItsDialog) {
  layAFlow();
  rig.messages.answers = {SaveAnswer::Cancel, SaveAnswer::Discard};
  rig.files.answer = (root / "program" / kDefaultTopoFile).string();
  f.mnuOpen.click();
  // No dialog title after the cancelled question shows that the question comes first.
  EXPECT_TRUE(rig.files.titles.empty());
  EXPECT_EQ(st.curPhase, 1);
  f.mnuOpen.click();
  EXPECT_EQ(rig.files.titles, std::vector<std::string>{"Open Data File"});
  EXPECT_EQ(st.curPhase, 3);
  EXPECT_EQ(rig.messages.questions.size(), 2u);
}

TEST_F(UnsavedWork, OpenSampleReadsTheProgramsFileWhateverLiesHere) {
  // A file of that name in the current folder is the student's, not the sample.
  std::ofstream(kDefaultTopoFile, std::ios::binary) << writeTopo(*test::sampleStack(1));
  f.mnuSample.click();
  // The file here has one layer and the sample three, so the phase tells which was read.
  EXPECT_EQ(st.curPhase, 3);
  EXPECT_EQ(f.fileNamePanel.text(), (root / "program" / kDefaultTopoFile).string());
  EXPECT_EQ(fs::current_path(), root / "work");
  EXPECT_FALSE(rig.c().undoStack.unsaved(st));

  // Without the sample the section stays and the message says where it was looked for.
  fs::remove(root / "program" / kDefaultTopoFile);
  // Back to phase 0, so a sample wrongly loaded would show as 3.
  f.mnuNew.click();
  f.mnuSample.click();
  EXPECT_EQ(st.curPhase, 0);
  ASSERT_EQ(rig.messages.texts.size(), 1u);
  EXPECT_NE(rig.messages.texts[0].find(kDefaultTopoFile), std::string::npos);
}

}  // namespace
}  // namespace tovan

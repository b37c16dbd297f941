// Exercises written into a started program: the same seed gives the same exercise whatever the
// Options, the reading is graded against the journal, the file reopens it, and nothing tells a
// layer's number or the history while it is open.
#include "exercise/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "exercise/generate.h"
#include "fakes/fakes.h"
#include "model/program.h"

namespace tovan {
namespace {

using test::StartedProgram;

struct Exercise : StartedProgram {
  ExerciseSession session{rig.c()};
  void SetUp() override {
    StartedProgram::SetUp();
    session.connect({});
  }
  ExerciseSettings settings(uint64_t seed, int turns = 16) {
    ExerciseSettings s;
    s.seed = seed;
    s.turns = turns;
    return s;
  }
  std::vector<std::string> keyOrder() {
    std::vector<std::string> order;
    for (const auto& [label, event] : session.key()) order.push_back(label);
    return order;
  }
};

// What a student is shown of an exercise: every unit's label, kind and letter places.
std::vector<std::string> shown(const ExerciseSession& s) {
  std::vector<std::string> out;
  for (const ExerciseUnit& u : s.units()) {
    std::string line = u.label + "," + u.kind;
    for (const UnitPlace& p : u.places)
      line += "," + std::to_string(p.column) + "/" + std::to_string(p.elevation);
    out.push_back(line);
  }
  return out;
}

TEST_F(Exercise, SameSeedSameExerciseWhateverTheOptions) {
  session.start(settings(11));
  const std::vector<std::string> first = shown(session);
  const LayerStack stack = st.layerStack();
  ASSERT_GE(first.size(), 8u);

  // Another program, at Fast speed, Mars gravity and another calibration.
  test::TestRig other;
  other.start();
  other.st().speedCal = 37;
  other.form().mnuFast.click();
  other.form().mnuGmars.click();
  ExerciseSession again(other.c());
  again.connect({});
  again.start(settings(11));
  EXPECT_EQ(shown(again), first);
  EXPECT_TRUE(other.st().layerStack() == stack);
  // The Options are the user's again afterwards.
  EXPECT_TRUE(other.form().mnuFast.checked());
  EXPECT_TRUE(other.form().mnuGmars.checked());
  EXPECT_FLOAT_EQ(other.st().speedCal, 37);
  for (const JournalEvent& e : other.c().journal.events()) {
    EXPECT_EQ(e.speed, "normal");
    EXPECT_EQ(e.gravity, "earth");
    EXPECT_FLOAT_EQ(e.speedCal, 100);
  }

  // Another seed gives another exercise.
  session.start(settings(12));
  EXPECT_NE(shown(session), first);
}

TEST_F(Exercise, TheKeyScoresFullAndItsReverseNothing) {
  for (uint64_t seed : {3u, 5u, 8u}) {
    session.start(settings(seed, 24));
    std::vector<std::string> order = keyOrder();
    ASSERT_EQ(order.size(), session.listed().size());
    ASSERT_EQ(session.setOrder(order).english(), "");
    const ExerciseGrade right = session.check();
    EXPECT_GT(right.orderCounted, 0);
    EXPECT_EQ(right.orderRight, right.orderCounted);
    EXPECT_EQ(right.score, 100);
    std::reverse(order.begin(), order.end());
    ASSERT_EQ(session.setOrder(order).english(), "");
    const ExerciseGrade wrong = session.check();
    EXPECT_EQ(wrong.orderCounted, right.orderCounted);
    EXPECT_EQ(wrong.orderRight, 0);
    EXPECT_EQ(wrong.score, 0);
  }
}

TEST_F(Exercise, WhatTheSectionShowsNeverContradictsTheHistory) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    session.start(settings(seed, 40));
    const auto& units = session.units();
    const UnitReading& r = session.reading();
    for (size_t i = 0; i < units.size(); ++i)
      for (size_t j = 0; j < units.size(); ++j)
        if (r.before[i][j]) {
          EXPECT_LT(units[i].rank, units[j].rank)
              << "seed " << seed << ": " << units[i].label << " before " << units[j].label;
        }
    // At least two thirds of the deposits are in sight.
    EXPECT_GE(visibleShare(st) * 3, 2.0) << seed;
  }
}

TEST_F(Exercise, KindsTurnsAndTectonicsAreTheExercisesOwn) {
  ExerciseSettings s = settings(21, 30);
  s.kinds = {EruptionKind::Strombolian, EruptionKind::Plinian};
  s.tectonics = false;
  session.start(s);
  int eruptions = 0;
  for (const JournalEvent& e : rig.c().journal.events()) {
    EXPECT_TRUE(e.kind == "Strombolian" || e.kind == "Plinian") << e.kind;
    ++eruptions;
  }
  EXPECT_EQ(eruptions, 30);
  // Tectonics on: with forty turns some interval comes, and each turn still erupts once.
  session.start(settings(21, 40));
  std::set<std::string> kinds;
  int turns = 0;
  for (const JournalEvent& e : rig.c().journal.events()) {
    kinds.insert(e.kind);
    if (e.kind != "Faulting" && e.kind != "Erosion") ++turns;
  }
  EXPECT_EQ(turns, 40);
  EXPECT_TRUE(kinds.count("Faulting") || kinds.count("Erosion"));
  // The limits were the history's: every later run is free again.
  EXPECT_TRUE(rig.c().autoLimits == Program::AutoLimits{});
}

TEST_F(Exercise, ARedrawnSeedIsTheSameEverywhere) {
  // The seed that was taken gives itself back, so a history drawn again is deterministic.
  for (uint64_t seed = 30; seed < 36; ++seed) {
    session.start(settings(seed));
    const uint64_t used = session.seedUsed();
    EXPECT_GE(used, seed);
    const std::vector<std::string> units = shown(session);
    session.start(settings(used));
    EXPECT_EQ(session.seedUsed(), used);
    EXPECT_EQ(shown(session), units);
  }
}

TEST_F(Exercise, AHistoryWithTooLittleInSightIsDrawnFromTheNextSeed) {
  // No history shows more than all of itself: every seed is drawn again, up to the last tried.
  const uint64_t used = generateExercise(rig.c(), settings(5), 1.01);
  EXPECT_EQ(used, 5u + kExerciseSeedTries - 1);
  const LayerStack last = st.layerStack();
  EXPECT_EQ(generateExercise(rig.c(), settings(used), 0.0), used);
  EXPECT_TRUE(st.layerStack() == last);
  // Any history is taken at a share of nothing.
  EXPECT_EQ(generateExercise(rig.c(), settings(5), 0.0), 5u);
}

// What the dialog or a script asked for, brought into range: the kinds kept in code order, each
// once, and all of them when none was asked for.
TEST(ExerciseSettingsRange, KindsTurnsAndCoresAreBroughtIntoRange) {
  ExerciseSettings s;
  s.turns = 3;
  s.cores = 99;
  s.kinds = {EruptionKind::Plinian, EruptionKind::BasalticLava, EruptionKind::Plinian};
  const ExerciseSettings c = clampedSettings(s);
  EXPECT_EQ(c.turns, kExerciseMinTurns);
  EXPECT_EQ(c.cores, kExerciseMaxCores);
  EXPECT_EQ(c.kinds, (std::vector{EruptionKind::BasalticLava, EruptionKind::Plinian}));
  s.kinds.clear();
  EXPECT_EQ(clampedSettings(s).kinds, exerciseKinds());
}

TEST(ExerciseFile, WrittenAndReadBack) {
  ExerciseSettings s;
  s.seed = 18446744073709551615ull;
  s.turns = 33;
  s.level = ExerciseLevel::Boreholes;
  s.cores = 4;
  s.kinds = {EruptionKind::BasalticLava, EruptionKind::Plinian};
  s.tectonics = false;
  const std::string text = exerciseFileText(s);
  EXPECT_EQ(text,
            "Tovan exercise 1\nseed=18446744073709551615\nturns=33\nlevel=boreholes\ncores=4\n"
            "kinds=Basaltic Lava+Plinian\ntectonics=off\n");
  Text error;
  const auto read = parseExerciseFile(text, &error);
  ASSERT_TRUE(read) << error.english();
  EXPECT_EQ(*read, s);

  const std::vector<std::string> bad = {
      "",
      "Tovan exercise 2\nseed=1\nturns=10\n",
      "Tovan exercise 1\nseed=1\nturns=41\n",
      "Tovan exercise 1\nseed=1\nturns=7\n",
      "Tovan exercise 1\nseed=-1\nturns=10\n",
      "Tovan exercise 1\nseed=1\nturns=10\nlevel=cores\n",
      "Tovan exercise 1\nseed=1\nturns=10\ncores=13\n",
      "Tovan exercise 1\nseed=1\nturns=10\nkinds=Sector Collapse\n",
      "Tovan exercise 1\nseed=1\nturns=10\ntectonics=yes\n",
      "Tovan exercise 1\nturns=10\n",
  };
  for (const std::string& b : bad) {
    error = {};
    EXPECT_FALSE(parseExerciseFile(b, &error)) << b;
    EXPECT_FALSE(error.empty()) << b;
  }
}

TEST_F(Exercise, ASavedExerciseReopensTheSameExercise) {
  ExerciseSettings s = settings(77, 18);
  s.level = ExerciseLevel::Boreholes;
  s.cores = 5;
  session.start(s);
  ASSERT_EQ(session.drill(200).english(), "");
  const std::vector<std::string> units = shown(session);
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("tovan-exercise-" + std::to_string(::getpid()) + ".tvx"))
                               .string();
  rig.files.answer = path;
  f.mnuExSave.click();
  session.close();
  test::TestRig other;
  other.start();
  ExerciseSession again(other.c());
  again.connect({});
  other.files.answer = path;
  other.form().mnuExOpen.click();
  std::filesystem::remove(path);
  ASSERT_TRUE(again.open());
  EXPECT_EQ(again.settings(), s);
  EXPECT_EQ(shown(again), units);
  EXPECT_TRUE(again.drilled().empty());  // the cores are the student's, not the exercise's
}

TEST_F(Exercise, NothingTellsALayerNumberOrTheHistoryWhileOpen) {
  session.start(settings(4));
  for (Control* c : {&f.mnuSave, &f.mnuUndo, &f.mnuRedo, &f.mnuLava, &f.mnuAuto, &f.cmdErupt,
                     &f.mnuNew, &f.mnuOpen, &f.mnuSample})
    EXPECT_FALSE(c->reachable()) << c->name();
  EXPECT_TRUE(f.mnuExCheck.reachable());
  EXPECT_TRUE(f.mnuExSave.reachable());
  for (const Control* c : {&f.activityPanel, &f.messageLine})
    EXPECT_EQ(c->text().find("Phase"), std::string::npos) << c->text();
  for (int column = 1; column <= kColumns; column += 37) {
    for (float y = 0; y < 600; y += 23) {
      const std::string text = session.readout(column, 600 - y, 600 - y);
      EXPECT_EQ(text.find("Layer"), std::string::npos) << text;
    }
    for (const DrillRow& row : session.core(column))
      EXPECT_TRUE(row.label == "-" || session.unitLabelled(row.label)) << row.label;
  }
  f.mnuExShow.click();
  EXPECT_FALSE(session.open());
  EXPECT_TRUE(session.present());
  EXPECT_TRUE(f.mnuSave.reachable());
  EXPECT_TRUE(f.cmdErupt.enabled());
  EXPECT_FALSE(f.mnuExCheck.enabled());
  EXPECT_TRUE(f.mnuExSave.enabled());
  // Another section leaves the exercise behind: no letters over it.
  rig.messages.answers.push_back(SaveAnswer::Discard);
  f.mnuNew.click();
  EXPECT_FALSE(session.present());
  session.leaveIfGone();
  EXPECT_FALSE(f.mnuExSave.enabled());
}

TEST_F(Exercise, BoreholesDrillTheirCoresAndNoMore) {
  ExerciseSettings s = settings(9, 20);
  s.level = ExerciseLevel::Boreholes;
  s.cores = 3;
  session.start(s);
  EXPECT_TRUE(session.listed().empty());
  EXPECT_FALSE(session.shows(400));
  // A print would give the section away; an exported picture shows the cover.
  EXPECT_FALSE(f.mnuPrint.reachable());
  EXPECT_TRUE(f.mnuExport.reachable());
  for (int column : {150, 400, 650}) {
    const size_t before = session.listed().size();
    EXPECT_EQ(session.drill(column).english(), "");
    EXPECT_GE(session.listed().size(), before);
    EXPECT_TRUE(session.shows(column));
  }
  EXPECT_EQ(session.coresLeft(), 0);
  EXPECT_NE(session.drill(900).english(), "");
  EXPECT_EQ(session.drilled().size(), 3u);
  // Every unit listed is in the order, and met by a core.
  EXPECT_EQ(session.answer().order.size(), session.listed().size());
  for (int i : session.listed()) {
    const ExerciseUnit& u = session.units()[static_cast<size_t>(i)];
    bool met = false;
    for (int d : session.drilled())
      for (const DrillRow& row : session.core(d)) met = met || row.label == u.label;
    EXPECT_TRUE(met || u.type == UnitType::Fault) << u.label;
  }
  const std::string under = session.readout(900, 100, 100);
  EXPECT_EQ(under.find('\n'), std::string::npos) << under;
}

TEST_F(Exercise, MovingAUnitKeepsTheRest) {
  session.start(settings(2));
  const std::vector<std::string> start = session.answer().order;
  ASSERT_GE(start.size(), 3u);
  session.moveYounger(0);
  EXPECT_EQ(session.answer().order[1], start[0]);
  EXPECT_EQ(session.answer().order[0], start[1]);
  session.moveOlder(1);
  EXPECT_EQ(session.answer().order, start);
  session.moveTo(0, start.size() - 1);
  EXPECT_EQ(session.answer().order.back(), start[0]);
  EXPECT_EQ(session.answer().order.front(), start[1]);
  EXPECT_NE(session.setOrder({start[0], start[0]}).english(), "");
  EXPECT_NE(session.setOrder({"ZZZ"}).english(), "");
  EXPECT_NE(session.markVent("F1", 100).english(), "");
}

}  // namespace
}  // namespace tovan

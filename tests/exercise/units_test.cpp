// The units of a small section whose history is known: their labels, their true order, which
// pairs the section can order, and the grading of a reading.
#include "exercise/units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/kinds.h"
#include "model/time_view.h"

namespace tovan {
namespace {

// Five events: a lava (layer 1) that a crater of the next eruption cuts in two, a Strombolian
// cone (layer 2) in and over the crater, a fault at column 700 that drops layer 1 by 3 units to
// the right, an erosion interval whose sediments (layer 3) lie across the fault, and a flow
// (layer 4) over the right end of the lava. Thicknesses in units of 20 m.
struct Fixture {
  SimState st;
  std::vector<JournalEvent> events;
  Fixture() {
    st.curPhase = 4;
    auto band = [](int x, int from, int to, float h) { return x >= from && x <= to ? h : 0.0f; };
    for (int x = 1; x <= kColumns; ++x) {
      const float lava = band(x, 100, 449, 10) + band(x, 551, 699, 10) + band(x, 700, 900, 7);
      const float t1 = lava;
      const float t2 = t1 + band(x, 400, 600, 5);
      const float t3 = t2 + band(x, 650, 750, 2);
      const float t4 = t3 + band(x, 800, 1000, 4);
      st.layerTop(x, 1) = t1;
      st.layerTop(x, 2) = t2;
      st.layerTop(x, 3) = t3;
      st.layerTop(x, 4) = t4;
      st.surface[static_cast<size_t>(x)] = t4;
    }
    st.layerColor = {};
    st.layerColor[1] = colour::kLightRed;   // mafic lava
    st.layerColor[2] = colour::kGreen;      // Strombolian tephra
    st.layerColor[3] = colour::kYellow;     // sediments
    st.layerColor[4] = colour::kLightGrey;  // pyroclastic flow
    st.ventCol[1] = 300;
    st.ventCol[2] = 500;
    st.ventCol[4] = 900;
    add("Basaltic Lava", 1);
    add("Strombolian", 2);
    add("Faulting", 0, {700});
    add("Erosion", 3);
    add("Pyroclastic Flow/Surge", 4);
  }
  void add(const std::string& kind, int layer, std::vector<int16_t> faults = {}) {
    JournalEvent e;
    e.kind = kind;
    e.layer = layer;
    auto trace = std::make_shared<EventTrace>();
    trace->layer = static_cast<int16_t>(layer);
    trace->faultTraces = std::move(faults);
    e.trace.trace = trace;
    events.push_back(e);
  }
};

std::vector<std::string> labelsOf(const std::vector<ExerciseUnit>& units,
                                  const std::vector<int>& indices) {
  std::vector<std::string> out;
  for (int i : indices) out.push_back(units[static_cast<size_t>(i)].label);
  return out;
}

int indexOf(const std::vector<ExerciseUnit>& units, const std::string& label) {
  for (size_t i = 0; i < units.size(); ++i)
    if (units[i].label == label) return static_cast<int>(i);
  return -1;
}

TEST(ExerciseUnits, FixtureIsLabelledByPlaceAndOrderedByItsEvents) {
  const Fixture fx;
  const std::vector<ExerciseUnit> units = exerciseUnits(fx.st, fx.events);
  ASSERT_EQ(units.size(), 5u);
  // Letters go left to right by where they are drawn, then the faults, then the erosions.
  const std::vector<std::string> labels{"A", "B", "C", "F1", "E1"};
  const std::vector<std::string> kinds{"Mafic Lava", "Strombolian Tephra", "Pyroclastic Surge/Flow",
                                       "Fault", "Erosion"};
  for (size_t i = 0; i < units.size(); ++i) {
    EXPECT_EQ(units[i].label, labels[i]);
    EXPECT_EQ(units[i].kind, kinds[i]) << labels[i];
  }
  // The lava cut in two by the crater is one unit with its letter on each piece.
  ASSERT_EQ(units[0].places.size(), 2u);
  EXPECT_LT(units[0].places[0].column, 450);
  EXPECT_GT(units[0].places[1].column, 550);
  EXPECT_EQ(units[1].places.size(), 1u);
  // The fault's letter stands at its trace, on top of what it cut.
  EXPECT_EQ(units[3].places.front().column, 700);
  EXPECT_FLOAT_EQ(units[3].places.front().elevation, 7);
  EXPECT_EQ(units[0].vent, 300);
  EXPECT_EQ(units[4].vent, 0);

  const UnitReading reading = readUnits(fx.st, units, wholeSection());
  EXPECT_EQ(labelsOf(units, trueOrder(units, reading)),
            (std::vector<std::string>{"A", "B", "F1", "E1", "C"}));
}

TEST(ExerciseUnits, OnlyPairsTheSectionOrdersAreCounted) {
  const Fixture fx;
  const std::vector<ExerciseUnit> units = exerciseUnits(fx.st, fx.events);
  const UnitReading r = readUnits(fx.st, units, wholeSection());
  const auto ordered = [&](const char* a, const char* b) {
    return r.ordered(static_cast<size_t>(indexOf(units, a)),
                     static_cast<size_t>(indexOf(units, b)));
  };
  // Superposition (A under B, A under C, E1 on A), the fault cutting A and covered by E1, and
  // what follows from them (A before E1 also through F1).
  for (const auto& [a, b] :
       {std::pair{"A", "B"}, {"A", "C"}, {"A", "F1"}, {"F1", "E1"}, {"A", "E1"}})
    EXPECT_TRUE(ordered(a, b)) << a << " " << b;
  // The cone, the flow, the fault and the sediments never touch across, and no chain joins them.
  for (const auto& [a, b] :
       {std::pair{"B", "C"}, {"B", "F1"}, {"B", "E1"}, {"F1", "C"}, {"E1", "C"}})
    EXPECT_FALSE(ordered(a, b)) << a << " " << b;
  // Only what is right is shown: no pair is shown the wrong way round.
  for (size_t i = 0; i < units.size(); ++i)
    for (size_t j = 0; j < units.size(); ++j)
      if (r.before[i][j]) {
        EXPECT_LT(units[i].rank, units[j].rank) << units[i].label << units[j].label;
      }
}

TEST(ExerciseUnits, GradingCountsPairsAndVents) {
  const Fixture fx;
  const std::vector<ExerciseUnit> units = exerciseUnits(fx.st, fx.events);
  const UnitReading r = readUnits(fx.st, units, wholeSection());
  struct Case {
    std::vector<std::string> order;
    std::vector<std::pair<std::string, int>> vents;
    int right, counted, ventsRight, ventsMarked, score;
  };
  const std::vector<Case> cases = {
      {{"A", "B", "F1", "E1", "C"}, {}, 5, 5, 0, 0, 100},
      {{"C", "E1", "F1", "B", "A"}, {}, 0, 5, 0, 0, 0},
      // One swapped pair of touching units costs that pair alone.
      {{"B", "A", "F1", "E1", "C"}, {}, 4, 5, 0, 0, 80},
      // A pair the section cannot order costs nothing either way.
      {{"A", "F1", "B", "E1", "C"}, {}, 5, 5, 0, 0, 100},
      // A unit left out loses its pairs.
      {{"B", "F1", "E1", "C"}, {}, 1, 5, 0, 0, 20},
      // Vents: within 1 km (50 columns) is right; erosion has no vent to mark.
      {{"B", "A", "F1", "E1", "C"}, {{"A", 350}, {"B", 551}, {"E1", 700}}, 4, 5, 1, 2, 71},
      {{"A", "B", "F1", "E1", "C"}, {{"C", 850}}, 5, 5, 1, 1, 100},
  };
  for (const Case& c : cases) {
    const ExerciseGrade g = gradeAnswer(units, r, {c.order, c.vents});
    EXPECT_EQ(g.orderRight, c.right) << c.order[0];
    EXPECT_EQ(g.orderCounted, c.counted);
    EXPECT_EQ(g.ventsRight, c.ventsRight);
    EXPECT_EQ(g.ventsMarked, c.ventsMarked);
    EXPECT_EQ(g.score, c.score);
    EXPECT_EQ(g.wrong.size(), static_cast<size_t>(c.counted - c.right));
  }
  // The wrong pair is told older first.
  const ExerciseGrade g = gradeAnswer(units, r, {{"B", "A", "F1", "E1", "C"}, {}});
  ASSERT_EQ(g.wrong.size(), 1u);
  EXPECT_EQ(units[static_cast<size_t>(g.wrong[0].first)].label, "A");
  EXPECT_EQ(units[static_cast<size_t>(g.wrong[0].second)].label, "B");
}

TEST(ExerciseUnits, BoreholesSeeOnlyWhatTheirCoresMeet) {
  const Fixture fx;
  const std::vector<ExerciseUnit> units = exerciseUnits(fx.st, fx.events);
  struct Case {
    std::vector<int> columns;
    std::vector<std::string> met;
    int counted;
  };
  const std::vector<Case> cases = {
      {{}, {}, 0},
      {{420}, {"A", "B"}, 1},
      {{500}, {"B"}, 0},  // in the crater the cone lies on the basement
      // Near the fault's trace a core meets the fault too.
      {{703}, {"A", "F1", "E1"}, 3},
      {{420, 850}, {"A", "B", "C"}, 2},  // B and C meet only through A: no chain between them
  };
  for (const Case& c : cases) {
    const UnitReading r = readUnits(fx.st, units, c.columns);
    EXPECT_EQ(labelsOf(units, trueOrder(units, r)).size(), c.met.size());
    for (const std::string& label : c.met)
      EXPECT_TRUE(r.met[static_cast<size_t>(indexOf(units, label))]) << label;
    EXPECT_EQ(gradeAnswer(units, r, {}).orderCounted, c.counted);
  }
  // One core, one pair counted, and it is right: the whole score.
  const std::vector<int> core{420};
  const UnitReading one = readUnits(fx.st, units, core);
  EXPECT_EQ(gradeAnswer(units, one, {{"A", "B"}, {}}).score, 100);
  EXPECT_EQ(gradeAnswer(units, one, {{"B", "A"}, {}}).score, 0);
}

TEST(ExerciseUnits, TheShareInSightCountsLayersThatShowAnywhere) {
  Fixture fx;
  EXPECT_DOUBLE_EQ(visibleShare(fx.st), 1.0);
  // The cone taken away altogether: three of the four layers show.
  for (int x = 1; x <= kColumns; ++x) fx.st.layerTop(x, 2) = fx.st.layerTop(x, 1);
  EXPECT_DOUBLE_EQ(visibleShare(fx.st), 0.75);
  EXPECT_EQ(exerciseUnits(fx.st, fx.events).size(), 4u);
}

TEST(ExerciseUnits, LettersGoOnPastZ) {
  EXPECT_EQ(unitLetters(0), "A");
  EXPECT_EQ(unitLetters(25), "Z");
  EXPECT_EQ(unitLetters(26), "AA");
  EXPECT_EQ(unitLetters(27), "AB");
  EXPECT_EQ(unitLetters(52), "BA");
}

}  // namespace
}  // namespace tovan

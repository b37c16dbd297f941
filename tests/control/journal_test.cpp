// The journal as runs are made: what an event records is enough to run it again to the same
// section and the same event, and Undo, Redo and a new run keep the journal in step with the
// undo stack.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "control/edit_menu.h"
#include "fakes/fakes.h"
#include "model/journal_format.h"
#include "model/topo_format.h"

namespace tovan {
namespace {

struct JournalRuns : test::StartedProgram {
  Program& p = rig.c();

  void tectonic(Control& option) {
    choose(f.mnuTec);
    option.click();
    f.Command2.click();
  }
  // Clicks Erupt and Halt once `done` holds.
  void eruptUntil(const std::function<bool()>& done) {
    rig.pump.onYield = [this, done] {
      if (done() && f.cmdHalt.reachable()) {
        rig.pump.onYield = nullptr;
        f.cmdHalt.click();
      }
    };
    ASSERT_TRUE(f.cmdErupt.reachable());
    f.cmdErupt.click();
    rig.pump.onYield = nullptr;
  }
  // Clicks Erupt and Halt at exactly these yields from the click, as a replay would.
  void eruptHaltingAt(std::vector<long long> halts) {
    const long long start = p.yields;
    std::size_t next = 0;
    rig.pump.onYield = [this, start, halts, &next] {
      if (next < halts.size() && p.yields - start == halts[next]) {
        ++next;
        f.cmdHalt.click();
      }
    };
    f.cmdErupt.click();
    rig.pump.onYield = nullptr;
    EXPECT_EQ(next, halts.size()) << "a Halt's yield never came";
  }
  // The events of the newest run.
  std::vector<JournalEvent> lastRun() const {
    std::vector<JournalEvent> run;
    for (const JournalEvent& e : p.journal.events())
      if (e.run == p.journal.lastRun()) run.push_back(e);
    return run;
  }
  // Undoes the last run and makes it again from the first event's inputs and generator, with
  // its Halts at the yields the events recorded, counted across the run's contiguous events.
  void replayLastRun() {
    const std::vector<JournalEvent> run = lastRun();
    ASSERT_FALSE(run.empty());
    std::vector<long long> halts;
    long long before = 0;
    for (const JournalEvent& e : run) {
      for (long long k : e.halts) halts.push_back(before + k);
      before += e.yields;
    }
    f.mnuUndo.click();
    const JournalEvent& first = run.front();
    // The options as the event names them.
    const std::map<std::string, Control*> options{{"slow", &f.mnuSlow},    {"normal", &f.mnuInter},
                                                  {"fast", &f.mnuFast},    {"8earth", &f.mnuG8},
                                                  {"4earth", &f.mnuG4},    {"2earth", &f.mnuG2},
                                                  {"earth", &f.mnuGearth}, {"venus", &f.mnuGvenus},
                                                  {"mars", &f.mnuGmars},   {"moon", &f.mnuGmoon}};
    choose(*options.at(first.speed));
    choose(*options.at(first.gravity));
    EXPECT_EQ(st.speedFactor, first.speedFactor);
    EXPECT_EQ(st.gravity, first.gravityValue);
    for (const JournalParam& field : first.panel) {
      Control* c = f.find(field.name);
      ASSERT_NE(c, nullptr) << field.name;
      if (c->kind() == Kind::CheckBox || c->kind() == Kind::OptionButton)
        c->setChecked(field.value == "1");
      else
        c->setText(field.value);
    }
    st.ventX = static_cast<int16_t>(first.inputs.ventX);
    st.ventKm = first.inputs.ventKm;
    st.strength = first.inputs.strength;
    st.heimCoef = first.inputs.heimCoef;
    st.windSpeed = first.inputs.windSpeed;
    st.nPart = static_cast<int16_t>(first.inputs.nPart);
    st.scarpBaseX = static_cast<int16_t>(first.inputs.scarpBaseX);
    st.caldStage = static_cast<int16_t>(first.inputs.caldStage);
    st.eruptKind = static_cast<EruptionKind>(first.inputs.eruptKind);
    st.lastKind = static_cast<EruptionKind>(first.inputs.lastKind);
    // The generator moves on between runs: what the replay draws comes from the event alone.
    p.rng.seed(12345);
    p.rng.restore(first.rng);
    eruptHaltingAt(halts);
  }
};

// Each kind of run, halted where a person would halt it (mid-burst, mid-cycle, mid-turn) or
// ending by itself, run again from its events gives the same section bit for bit and the same
// events, Halt yields and all.
TEST_F(JournalRuns, AnEventHoldsAllARunNeedsToBeMadeAgainBitForBit) {
  commit(f.mnuLava, "8");
  eruptFor(2);  // a first layer for the others to lie on
  struct Case {
    const char* name;
    std::function<void()> run;
  } cases[] = {
      {"automatic, halted between two turns",
       [&] {
         choose(f.mnuAuto);
         // At the start of a turn, where no event is open, and below the layers that allow an
         // interval, so that no event follows.
         eruptUntil([&] { return st.curPhase >= 3 && p.journalRun.openIndex < 0; });
         // The Halt is the last event's, after its own yields.
         const JournalEvent& last = lastRun().back();
         ASSERT_EQ(last.halts.size(), 1u);
         EXPECT_GT(last.halts.front(), last.yields);
       }},
      {"lava", [&] { commit(f.mnuLava, "14"), eruptFor(3); }},
      {"strombolian halted mid-burst",
       [&] {
         commit(f.mnuStrom, "10.5");
         const long long first = p.burstsBegun;
         const long long mid = p.yields;
         eruptUntil([&, first, mid] { return p.burstsBegun - first >= 2 && p.yields > mid + 40; });
       }},
      {"plinian, fast, on Mars",
       [&] {
         choose(f.mnuFast);
         choose(f.mnuGmars);
         commit(f.mnuPlin, "12");
         eruptFor(2);
       }},
      {"fault", [&] { tectonic(f.opFault), f.cmdErupt.click(); }},
      {"erosion",
       [&] {
         tectonic(f.opErode);
         const long long first = p.cyclesBegun;
         eruptUntil([&, first] { return p.cyclesBegun - first >= 3; });
       }},
      {"automatic, with its intervals",
       [&] {
         choose(f.mnuAuto);
         eruptUntil([&] { return st.curPhase >= 14; });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    choose(f.mnuInter);
    choose(f.mnuGearth);
    c.run();
    const std::vector<JournalEvent> events = lastRun();
    const std::string after = writeTopo(st);
    ASSERT_FALSE(events.empty());
    replayLastRun();
    EXPECT_TRUE(writeTopo(st) == after);
    EXPECT_EQ(writeJournal(lastRun(), ""), writeJournal(events, ""));
  }
  // The automatic run made an event a turn and one an interval, its faults and erosions
  // among them, each opening at most the one layer after the event before it.
  int intervals = 0, layer = 0;
  for (const JournalEvent& e : lastRun()) {
    EXPECT_TRUE(e.automatic);
    intervals += e.kind == "Faulting" || e.kind == "Erosion";
    if (e.layer) {
      EXPECT_EQ(e.layer, ++layer == 1 ? e.layer : layer) << e.number;
      layer = e.layer;
    }
  }
  EXPECT_GT(intervals, 0);
}

// The first run of all, an automatic history halted as its second turn begins: its one event
// keeps the Halt.
TEST_F(JournalRuns, TheOnlyEventKeepsAHaltAtTheNextTurnsStart) {
  f.mnuNew.click();
  ASSERT_EQ(p.journal.size(), 0u);
  choose(f.mnuAuto);
  eruptUntil([&] { return st.curPhase >= 1 && p.journalRun.openIndex < 0; });
  ASSERT_EQ(p.journal.size(), 1u);
  const JournalEvent& only = p.journal.at(0);
  ASSERT_EQ(only.halts.size(), 1u);
  EXPECT_GT(only.halts.front(), only.yields);
}

TEST_F(JournalRuns, UndoRedoAndANewRunKeepTheJournalInStepWithTheSection) {
  commit(f.mnuLava, "8");
  eruptFor(2);
  ASSERT_EQ(p.journal.size(), 1u);
  const std::vector<JournalEvent> one = p.journal.events();
  const std::string afterOne = writeTopo(st);
  choose(f.mnuAuto);
  eruptUntil([&] { return st.curPhase >= 6; });
  const std::vector<JournalEvent> two = p.journal.events();
  const std::string afterTwo = writeTopo(st);
  ASSERT_GT(two.size(), 2u);  // several turns, one run

  f.mnuUndo.click();  // the whole automatic run and all its events
  EXPECT_TRUE(p.journal.events() == one);
  EXPECT_TRUE(writeTopo(st) == afterOne);
  f.mnuRedo.click();
  EXPECT_TRUE(p.journal.events() == two);
  EXPECT_TRUE(writeTopo(st) == afterTwo);
  f.mnuUndo.click();
  f.mnuUndo.click();
  EXPECT_TRUE(p.journal.empty());
  f.mnuRedo.click();
  EXPECT_TRUE(p.journal.events() == one);

  // A new run in place of the undone one: its events follow the first, numbered on, and the
  // undone ones are gone with Redo.
  commit(f.mnuDome, "15");
  eruptFor(1);
  EXPECT_FALSE(f.mnuRedo.enabled());
  ASSERT_EQ(p.journal.size(), 2u);
  EXPECT_TRUE(p.journal.events()[0] == one[0]);
  EXPECT_EQ(p.journal.events()[1].number, 2);
  EXPECT_EQ(p.journal.events()[1].run, 2);
  EXPECT_EQ(p.journal.events()[1].kind, "Silicic Lava");
  EXPECT_EQ(p.undoStack.undoSteps(), 2u);

  // A run that changes nothing is no step, but it is an event: Redo can no longer follow it.
  f.mnuUndo.click();
  ASSERT_TRUE(f.mnuRedo.enabled());
  runAsOneStep(p, [&] {
    p.journal.append(one[0]);  // stands for a run that left the section as it was
  });
  EXPECT_FALSE(f.mnuRedo.enabled());

  // New starts an empty journal and makes no event.
  rig.messages.answers.push_back(SaveAnswer::Discard);
  f.mnuNew.click();
  EXPECT_TRUE(p.journal.empty());
}

}  // namespace
}  // namespace tovan

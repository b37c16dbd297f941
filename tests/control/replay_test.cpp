// The history made again: a past event's section rebuilt, and a past run re-run with its values
// or with others, every later run replayed after it.
#include "control/replay.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "control/journal_recorder.h"
#include "fakes/fakes.h"
#include "model/journal_format.h"
#include "model/topo_format.h"

namespace tovan {
namespace {

// Runs of several kinds and options, then an automatic history of 40 layers; the section as it
// stood just after each event is kept as a save would write it.
struct Replays : test::StartedProgram {
  Program& p = rig.c();
  std::map<std::size_t, std::string> after;  // by the event's index

  void SetUp() override {
    test::StartedProgram::SetUp();
    rig.c().rng.seed(7);
    std::function<void()> ended = p.autoPartEnded;
    p.autoPartEnded = [this, ended] {
      ended();
      after[p.journal.size() - 1] = writeTopo(st);
    };
    commit(f.mnuLava, "8.5");
    eruptFor(3);
    saved();
    choose(f.mnuSlow);
    commit(f.mnuStrom, "12.8");
    haltAfter([&] { return st.curPhase >= 2 && p.yields % 97 == 0; });  // mid-burst
    saved();
    choose(f.mnuInter);
    choose(f.mnuTec);
    f.opFault.click();
    f.txtMag.setText("7");
    f.Command2.click();
    f.cmdErupt.click();
    saved();
    choose(f.mnuGmars);
    choose(f.mnuTec);
    f.opErode.click();
    f.Command2.click();
    const long long cycles = p.cyclesBegun;
    haltAfter([&, cycles] { return p.cyclesBegun - cycles >= 3; });
    saved();
    choose(f.mnuGearth);
    choose(f.mnuFast);
    choose(f.mnuAuto);
    haltAfter([&] { return st.curPhase >= 40; });
    saved();
    now = writeTopo(st);
    history = p.journal.events();
    rngNow = p.rng.state();
    ASSERT_GT(history.size(), 40u);
  }
  void haltAfter(const std::function<bool()>& done) { test::eruptUntil(rig, done); }
  void saved() { after[p.journal.size() - 1] = writeTopo(st); }
  // The first event of the automatic run.
  int automaticRun() const {
    for (const JournalEvent& e : history)
      if (e.automatic) return e.number;
    return 0;
  }
  const JournalParam* param(std::size_t index, const std::string& name) const {
    for (const JournalParam& q : p.journal.events().at(index).params)
      if (q.name == name) return &q;
    return nullptr;
  }

  std::string now;
  std::vector<JournalEvent> history;
  Random::State rngNow;  // where the runs left the generator
};

TEST_F(Replays, ARerunWithNothingChangedGivesTheSameSectionAndHistory) {
  const int last = static_cast<int>(history.size());
  for (int number : {1, 2, automaticRun(), (automaticRun() + last) / 2, last}) {
    SCOPED_TRACE(number);
    const RerunResult r = rerun(p, number, {});
    ASSERT_EQ(r.error.english(), "");
    EXPECT_EQ(r.skipped, 0);
    EXPECT_EQ(static_cast<std::size_t>(r.replayed),
              history.size() - static_cast<std::size_t>(number));
    EXPECT_TRUE(writeTopo(st) == now);
    EXPECT_EQ(writeJournal(p.journal.events(), ""), writeJournal(history, ""));
    // The next run draws as it would have: the last event leaves the generator where it did.
    EXPECT_EQ(p.rng.state(), rngNow);
  }
}

TEST_F(Replays, AChangedValueChangesTheStoryAndTheOriginalValueBringsItBack) {
  ASSERT_NE(param(1, "strength"), nullptr);
  const std::string strength = param(1, "strength")->value;
  const std::string wind = param(1, "wind")->value;
  ASSERT_EQ(rerun(p, 2, {{"strength", "1.6"}, {"wind", "-20"}}).error.english(), "");
  EXPECT_FALSE(writeTopo(st) == now);
  EXPECT_EQ(param(1, "strength")->value, "1.60");
  EXPECT_EQ(param(1, "wind")->value, "-20");
  const std::string changed = writeTopo(st);
  const std::vector<JournalEvent> changedHistory = p.journal.events();

  // One Undo takes the whole re-run back, history and all; Redo brings it again.
  f.mnuUndo.click();
  EXPECT_TRUE(writeTopo(st) == now);
  EXPECT_TRUE(p.journal.events() == history);
  f.mnuRedo.click();
  EXPECT_TRUE(writeTopo(st) == changed);
  EXPECT_TRUE(p.journal.events() == changedHistory);

  // Re-run over a re-run: the steps before the first no longer describe the events after it.
  ASSERT_EQ(rerun(p, 2, {{"strength", strength}, {"wind", wind}}).error.english(), "");
  EXPECT_TRUE(writeTopo(st) == now);
  EXPECT_EQ(writeJournal(p.journal.events(), ""), writeJournal(history, ""));
}

// A turn in the middle of the automatic run takes a changed option for itself alone: the turns
// after it keep their recorded options and draw again from their recorded states.
TEST_F(Replays, ATurnOfAnAutomaticRunTakesAChangedOptionForItselfAlone) {
  const std::size_t a = static_cast<std::size_t>(automaticRun()) - 1;
  std::size_t turn = (a + history.size()) / 2;
  while (turn + 1 < history.size() && !param(turn, "particles")) ++turn;  // gravity acts on it
  ASSERT_LT(turn + 1, history.size());
  const int number = static_cast<int>(turn) + 1;
  choose(f.mnuGvenus);  // the gravity chosen now, which the re-run leaves chosen
  const RerunResult r = rerun(p, number, {{"gravity", "moon"}});
  EXPECT_TRUE(f.mnuGvenus.checked());
  EXPECT_EQ(st.gravity, static_cast<float>(8.77 / 20.0));
  ASSERT_EQ(r.error.english(), "");
  EXPECT_EQ(static_cast<std::size_t>(r.replayed + r.skipped) + turn + 1, p.journal.size());
  EXPECT_FALSE(writeTopo(st) == now);
  const std::vector<JournalEvent>& changed = p.journal.events();
  for (std::size_t i = 0; i < changed.size(); ++i) {
    SCOPED_TRACE(i);
    const JournalEvent& was = history.at(std::min(i, history.size() - 1));
    EXPECT_EQ(changed[i].gravity, i == turn ? "moon" : was.gravity);
    if (i <= turn) {
      EXPECT_EQ(changed[i].rng, history[i].rng);
    }
  }
  EXPECT_EQ(changed[turn].gravityValue, 1.62f / 20.0f);
  ASSERT_EQ(rerun(p, number, {{"gravity", history[turn].gravity}}).error.english(), "");
  EXPECT_TRUE(writeTopo(st) == now);
  EXPECT_EQ(writeJournal(p.journal.events(), ""), writeJournal(history, ""));
}

TEST_F(Replays, BurstsEndsAHaltedRunAtThatBurst) {
  ASSERT_EQ(rerun(p, 1, {{"bursts", "2"}}).error.english(), "");
  const JournalEvent& e = p.journal.events().front();
  EXPECT_EQ(e.bursts, 2);
  ASSERT_EQ(e.halts.size(), 1u);
  EXPECT_NE(e.halts.front(), history.front().halts.front());
  EXPECT_FALSE(writeTopo(st) == now);
}

TEST_F(Replays, GotoShowsTheSectionJustAfterEachEventAndNowComesBack) {
  HistoryView view;
  ASSERT_EQ(after.size(), history.size());
  const std::size_t a = static_cast<std::size_t>(automaticRun()) - 1;
  for (std::size_t index :
       {std::size_t{3}, std::size_t{0}, std::size_t{1}, std::size_t{2}, a, a + 1,
        (a + history.size()) / 2, history.size() - 2, history.size() - 1}) {
    SCOPED_TRACE(index);
    const std::string& saved = after.at(index);
    ASSERT_EQ(view.show(p, static_cast<int>(index) + 1).english(), "");
    EXPECT_TRUE(view.viewing());
    EXPECT_TRUE(writeTopo(st) == saved);
    EXPECT_TRUE(p.journal.events() == history);  // a view changes no history
  }
  view.back(p);
  EXPECT_FALSE(view.viewing());
  EXPECT_TRUE(writeTopo(st) == now);
  EXPECT_FALSE(f.mnuRedo.enabled());
}

// Every control as it stands: what a replay in place must leave as it found it.
std::vector<std::string> controlStates(const Form& f) {
  std::vector<std::string> states;
  for (const Control* c : f.all())
    states.push_back(c->name() + "|" + c->text() + "|" + c->caption() + "|" +
                     std::to_string(c->checked()) + std::to_string(c->enabled()) +
                     std::to_string(c->visible()) + std::to_string(c->isDefault()));
  return states;
}

// A history read from a file keeps no traces: they are made again from the empty section it
// began on, the section, the window and the generator left as they were; one that cannot be
// made again says so in its rows.
TEST_F(Replays, AHistoryReadBackHasItsTracesMadeAgain) {
  const TimeView known = journalTimeView(p);
  std::vector<JournalEvent> read = history;
  for (JournalEvent& e : read) e.trace = {};
  const std::vector<std::string> controls = controlStates(f);
  const Random::State rng = p.rng.state();
  const SimState record = st;
  auto readBack = [&](std::vector<JournalEvent> events) {
    p.journal.replace(std::move(events));
    return traceHistory(p);
  };
  ASSERT_TRUE(readBack(read));
  const TimeView made = journalTimeView(p);
  ASSERT_EQ(made.rows.size(), known.rows.size());
  for (std::size_t i = 0; i < made.rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(made.rows[i].note, "");
    EXPECT_EQ(made.rows[i].layer, known.rows[i].layer);
    EXPECT_EQ(made.rows[i].colour, known.rows[i].colour);
    EXPECT_EQ(made.rows[i].faultTraces, known.rows[i].faultTraces);
    EXPECT_TRUE(made.rows[i].cells == known.rows[i].cells);
  }
  EXPECT_TRUE(p.journal.events() == history);
  EXPECT_EQ(controlStates(f), controls);
  EXPECT_EQ(p.rng.state(), rng);
  EXPECT_TRUE(writeTopo(st) == now);
  EXPECT_EQ(st.ventX, record.ventX);
  EXPECT_EQ(st.nPart, record.nPart);
  EXPECT_EQ(st.speedFactor, record.speedFactor);

  // A history that no longer makes this section, and one that begins with a file opened.
  std::vector<JournalEvent> other = read;
  other[0].rng.words[0] ^= 1;
  struct Case {
    std::vector<JournalEvent> events;
    const char* note;
  } cases[] = {
      {other, "Not known: this history, read from a file, did not make the section again"},
      {read,
       "Not known: this history begins with A.TOP as it was opened, and that file is not "
       "at hand as it was"},
  };
  cases[1].events.insert(cases[1].events.begin(), openedEvent("A.TOP"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_FALSE(readBack(c.events));
    const TimeView unknown = journalTimeView(p);
    const std::size_t first = c.events.front().kind == "Opened A.TOP" ? 1 : 0;
    if (first == 1) {
      EXPECT_EQ(unknown.rows[0].note, "A.TOP as opened: how its layers were laid is not known");
    }
    for (std::size_t i = first; i < unknown.rows.size(); ++i)
      EXPECT_EQ(unknown.rows[i].note, c.note);
    EXPECT_TRUE(writeTopo(st) == now);
    EXPECT_EQ(controlStates(f), controls);
  }
}

TEST_F(Replays, WhatCannotBeReRunIsRefusedAndChangesNothing) {
  struct Case {
    int number;
    std::vector<JournalParam> changes;
    const char* error;
  } cases[] = {
      {0, {}, "there is no event 0"},
      {static_cast<int>(history.size()) + 1, {}, "there is no event"},
      {automaticRun() + 1, {{"static", "yes"}}, "'static' is 0 or 1, not 'yes'"},
      {1, {{"heim", "0.3"}}, "has no field 'heim'"},
      {automaticRun(), {{"vent", "9"}}, "has no field 'vent'"},
      {1, {{"bursts", "x"}}, "'bursts' needs a whole number"},
      {1, {{"speed", "warp"}}, "no speed 'warp'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_NE(rerun(p, c.number, c.changes).error.english().find(c.error), std::string::npos);
    EXPECT_TRUE(writeTopo(st) == now);
    EXPECT_TRUE(p.journal.events() == history);
  }
}

}  // namespace
}  // namespace tovan

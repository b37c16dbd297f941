// The History menu's handlers: a past event viewed with what would change the section greyed,
// the history replayed event by event until Halt, and an event re-run from its panel.
#include "control/history_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "model/journal_format.h"
#include "model/topo_format.h"

namespace tovan {
namespace {

// A lava flow, a Strombolian eruption halted in mid-burst, a fault, and an automatic history of
// eight layers; the section just after each event is kept as a save would write it.
struct HistoryMenuTest : test::StartedProgram {
  Program& p = rig.c();
  std::unique_ptr<HistoryMenu> menu;
  std::map<std::size_t, std::string> after;  // by the event's index
  std::string now;
  std::vector<JournalEvent> history;

  void SetUp() override {
    test::StartedProgram::SetUp();
    p.rng.seed(11);
    menu = std::make_unique<HistoryMenu>(p);
    std::function<void()> ended = p.autoPartEnded;
    p.autoPartEnded = [this, ended] {
      ended();
      after[p.journal.size() - 1] = writeTopo(st);
    };
    commit(f.mnuLava, "8.5");
    eruptFor(3);
    saved();
    commit(f.mnuStrom, "12.8");
    haltAfter([&] { return st.curPhase >= 2 && p.yields % 89 == 0; });
    saved();
    choose(f.mnuTec);
    f.opFault.click();
    f.txtMag.setText("6");
    f.Command2.click();
    f.cmdErupt.click();
    saved();
    choose(f.mnuAuto);
    haltAfter([&] { return st.curPhase >= 11; });
    saved();
    now = writeTopo(st);
    history = p.journal.events();
    ASSERT_EQ(after.size(), history.size());
  }
  void haltAfter(const std::function<bool()>& done) { test::eruptUntil(rig, done); }
  void saved() { after[p.journal.size() - 1] = writeTopo(st); }
  int events() const { return static_cast<int>(history.size()); }
  // Each step of a replay as it is shown: the event and the section.
  std::vector<std::pair<int, std::string>> steps;
  void watchSteps(const std::function<void(int)>& then = nullptr) {
    menu->changed = [this, then] {
      if (!menu->replaying()) return;
      steps.emplace_back(menu->chosen(), writeTopo(st));
      if (then) then(menu->chosen());
    };
  }
};

TEST_F(HistoryMenuTest, AViewedEventShowsItsSectionWithWhatWouldChangeItGreyed) {
  const std::string title = f.Main.caption();
  for (int number : {2, 1, events() - 2}) {
    SCOPED_TRACE(number);
    ASSERT_EQ(menu->choose(number).english(), "");
    EXPECT_TRUE(writeTopo(st) == after.at(static_cast<std::size_t>(number) - 1));
    for (const Control* c : {&f.mnuSave, &f.cmdErupt, &f.mnuPar, &f.mnuUndo, &f.mnuNew, &f.mnuOpen,
                             &f.Change, &f.Tectonic})
      EXPECT_FALSE(c->reachable()) << c->name();
    EXPECT_TRUE(f.mnuExport.reachable());
    EXPECT_NE(f.Main.caption().find("viewing event " + std::to_string(number)), std::string::npos);
    EXPECT_NE(f.messageLine.text().find("event " + std::to_string(number) + " of"),
              std::string::npos);
  }
  // Back to Now (what Esc presses) brings the section and the window as they were.
  ASSERT_TRUE(f.mnuNow.reachable());
  f.mnuNow.click();
  EXPECT_FALSE(menu->viewing());
  EXPECT_TRUE(writeTopo(st) == now);
  EXPECT_EQ(f.Main.caption(), title);
  EXPECT_TRUE(f.mnuSave.reachable());
  EXPECT_TRUE(f.cmdErupt.reachable());
  EXPECT_TRUE(f.mnuAuto.checked());
  EXPECT_FALSE(f.mnuNow.enabled());
  EXPECT_TRUE(p.journal.events() == history);

  // The last event is the section now.
  ASSERT_EQ(menu->choose(3).english(), "");
  ASSERT_EQ(menu->choose(events()).english(), "");
  EXPECT_FALSE(menu->viewing());
  EXPECT_TRUE(writeTopo(st) == now);
  EXPECT_NE(menu->choose(events() + 1).english(), "");
}

// Each row's swatch is the colour of the layer its event laid, from the time view, or from the
// section where what the event did is not known (a history read without its traces).
TEST_F(HistoryMenuTest, EachRowsSwatchIsTheColourOfTheLayerItLaid) {
  ASSERT_EQ(history[0].layer, 1);
  ASSERT_EQ(history[1].layer, 2);
  const int first = st.layerColor[1], second = st.layerColor[2];
  EXPECT_EQ(menu->depositColour(0), first);
  EXPECT_EQ(menu->depositColour(1), second);
  std::vector<JournalEvent> untraced = history;
  for (JournalEvent& e : untraced) e.trace = {};
  p.journal.replace(untraced);
  HistoryMenu fresh(p);
  EXPECT_EQ(fresh.depositColour(0), first);
  EXPECT_EQ(fresh.depositColour(1), second);
  EXPECT_EQ(fresh.depositColour(history.size()), -1);
}

TEST_F(HistoryMenuTest, ReplayShowsEveryEventsEndStateInOrderAtThePaceChosen) {
  struct Pace {
    Control Form::*item;
    double seconds;
  } paces[] = {{&Form::mnuPaceFast, kReplayFast}, {&Form::mnuPaceSlow, kReplaySlow}};
  for (const Pace& pace : paces) {
    SCOPED_TRACE(pace.seconds);
    steps.clear();
    watchSteps();
    (f.*pace.item).click();
    const double start = rig.clock.now;
    f.mnuReplay.click();
    ASSERT_EQ(steps.size(), history.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(steps[i].first, static_cast<int>(i) + 1);
      EXPECT_TRUE(steps[i].second == after.at(i)) << "event " << i + 1;
    }
    // Each event but the last (which is now) is shown for the pace's time.
    EXPECT_GE(rig.clock.now - start, pace.seconds * (events() - 1));
    EXPECT_LT(rig.clock.now - start, (pace.seconds + 0.25) * (events() - 1) + 1);
    EXPECT_FALSE(menu->viewing());
    EXPECT_TRUE(writeTopo(st) == now);
    EXPECT_TRUE(f.cmdErupt.reachable());
    EXPECT_FALSE(f.cmdHalt.enabled());
  }
}

TEST_F(HistoryMenuTest, HaltStopsAReplayWhereItIsAndAKeyAStepMovesItOn) {
  // A key a step: Erupt, captioned Next, moves it on; Halt, pressed at the fourth step, stops it.
  f.mnuPaceKey.click();
  watchSteps([this](int number) {
    EXPECT_EQ(f.cmdErupt.caption(), "Next");
    Control& press = number == 4 ? f.cmdHalt : f.cmdErupt;
    rig.pump.queue.push_back([&press] {
      ASSERT_TRUE(press.reachable());
      press.click();
    });
  });
  f.mnuReplay.click();
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_TRUE(menu->viewing());
  EXPECT_EQ(menu->chosen(), 4);
  EXPECT_TRUE(writeTopo(st) == after.at(3));
  EXPECT_FALSE(f.cmdErupt.reachable());
  EXPECT_FALSE(f.cmdHalt.enabled());
  EXPECT_FALSE(f.mnuSave.reachable());
  f.mnuNow.click();
  EXPECT_TRUE(writeTopo(st) == now);
  EXPECT_NE(f.cmdErupt.caption(), "Next");
}

TEST_F(HistoryMenuTest, ReRunFromHereUnchangedIsTheSameSectionAndOneUndoTakesAChangeBack) {
  ASSERT_EQ(menu->choose(2).english(), "");
  f.mnuRerun.click();
  EXPECT_FALSE(menu->viewing());
  EXPECT_EQ(menu->rerunPending(), 2);
  EXPECT_TRUE(f.mnuStrom.checked());
  EXPECT_TRUE(f.Change.visible());
  EXPECT_EQ(f.txtLoc.text(), "12.8");
  EXPECT_NE(f.Main.caption().find("re-run of event 2"), std::string::npos);
  f.Command1.click();
  ASSERT_TRUE(f.cmdErupt.reachable());
  const int before = rig.pump.calls;
  f.cmdErupt.click();
  EXPECT_EQ(menu->rerunPending(), 0);
  EXPECT_TRUE(writeTopo(st) == now);
  EXPECT_EQ(writeJournal(p.journal.events(), ""), writeJournal(history, ""));
  // Only the re-run event is animated: the window's events are handled during it alone.
  long long later = 0;
  for (std::size_t i = 2; i < history.size(); ++i) later += history[i].yields;
  EXPECT_GE(rig.pump.calls - before, history[1].yields);
  EXPECT_LT(rig.pump.calls - before, history[1].yields + later);

  // Changed, the story changes; one Undo takes the whole re-run back.
  ASSERT_EQ(menu->choose(2).english(), "");
  f.mnuRerun.click();
  f.txtWind.setText("-25");
  f.Command1.click();
  f.cmdErupt.click();
  EXPECT_FALSE(writeTopo(st) == now);
  EXPECT_EQ(p.journal.events().at(1).bursts, history[1].bursts);  // it ends at the same burst
  f.mnuUndo.click();
  EXPECT_TRUE(writeTopo(st) == now);
  EXPECT_TRUE(p.journal.events() == history);
}

// The window's picture as a re-run's animation begins is the section just before its event, as
// viewing the event before it paints it, not a section the headless runs were still making.
TEST_F(HistoryMenuTest, AReRunsAnimationBeginsOnTheSectionBeforeItsEvent) {
  const auto drawing = [this] {
    std::vector<test::RecordingPlot::Call> calls;
    for (const auto& c : rig.plot.calls)
      if (c.op == "box" || c.op == "pixel" || c.op == "line") calls.push_back(c);
    return calls;
  };
  rig.plot.calls.clear();
  ASSERT_EQ(menu->choose(1).english(), "");
  const std::vector<test::RecordingPlot::Call> before = drawing();
  ASSERT_GT(before.size(), 100u);
  f.mnuNow.click();

  ASSERT_EQ(menu->choose(2).english(), "");
  f.mnuRerun.click();
  f.Command1.click();
  rig.plot.calls.clear();
  std::vector<test::RecordingPlot::Call> atStart;
  rig.pump.onYield = [&] {
    if (atStart.empty()) atStart = drawing();
  };
  f.cmdErupt.click();
  rig.pump.onYield = nullptr;
  // The animation's own first strokes follow the painted section.
  ASSERT_GE(atStart.size(), before.size());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), atStart.begin()))
      << atStart.size() << " drawing calls, " << before.size() << " when viewing event 1";
}

TEST_F(HistoryMenuTest, ReRunFromHereWantsAChosenEventThatAPanelRuns) {
  f.mnuRerun.click();  // nothing chosen
  ASSERT_EQ(rig.messages.texts.size(), 1u);
  EXPECT_NE(rig.messages.texts.back().find("Choose an event"), std::string::npos);
  ASSERT_EQ(menu->choose(5).english(), "");  // a turn of the automatic history
  f.mnuRerun.click();
  ASSERT_EQ(rig.messages.texts.size(), 2u);
  EXPECT_NE(rig.messages.texts.back().find("no panel"), std::string::npos);
  EXPECT_EQ(menu->rerunPending(), 0);
  // The last event chosen is the section now, and is re-run from there.
  ASSERT_EQ(menu->choose(events()).english(), "");
  EXPECT_FALSE(menu->viewing());
  f.mnuRerun.click();
  EXPECT_EQ(menu->rerunPending(), 0);  // an automatic turn still
  f.mnuNow.click();
  f.mnuRerun.click();
  EXPECT_EQ(rig.messages.texts.size(), 4u);  // after Back to Now, nothing is chosen
  // A panel closed before Erupt is an ordinary run.
  f.mnuNow.click();
  ASSERT_EQ(menu->choose(1).english(), "");
  f.mnuRerun.click();
  ASSERT_EQ(menu->rerunPending(), 1);
  f.Command3.click();
  choose(f.mnuLava);
  f.Command1.click();
  eruptFor(1);
  EXPECT_EQ(p.journal.size(), history.size() + 1);
  // That lava flow, the last event, chosen: the section now, and its panel for a re-run.
  ASSERT_EQ(menu->choose(events() + 1).english(), "");
  EXPECT_FALSE(menu->viewing());
  f.mnuRerun.click();
  EXPECT_EQ(menu->rerunPending(), events() + 1);
}

}  // namespace
}  // namespace tovan

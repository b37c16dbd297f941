// View > History, View > Time View and the History menu: a past event's section viewed, the
// history replayed event by event, and a past event run again from its panel.
//
// While an event is viewed, what would change the section (File > New, Open, Open Sample, Save,
// Undo, Redo, the Parameters menu, the panels and Erupt) is greyed, and the title and the message
// line say which event is shown; the section now comes back with Back to Now, Esc, or the last
// event chosen. The windows that list the events and draw the time view only show what this
// holds and forward a person's choices to it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/replay.h"
#include "model/time_view.h"
#include "platform/controls.h"

namespace tovan {

struct Program;

// Seconds a replay shows each event at the paces Slow, Normal and Fast.
inline constexpr double kReplaySlow = 2.0, kReplayNormal = 1.0, kReplayFast = 0.3;

class HistoryMenu {
 public:
  // Connects its menu items, and Erupt and Halt, which a re-run and a replay borrow.
  explicit HistoryMenu(Program& program);
  ~HistoryMenu();
  HistoryMenu(const HistoryMenu&) = delete;
  HistoryMenu& operator=(const HistoryMenu&) = delete;

  // The windows of View > History and View > Time View, shown by the front end; none without.
  std::function<void()> openHistory;
  std::function<void()> openTimeView;
  // The chosen event or the history changed: the windows show it again.
  std::function<void()> changed;

  // The event viewed, from 1; 0 for the section now.
  int chosen() const { return view_.event(); }
  bool viewing() const { return view_.viewing(); }
  bool replaying() const { return replaying_; }
  // The event a re-run waits for Erupt to run again; 0 for none.
  int rerunPending() const { return pending_; }

  // Shows the section just after event `number`; the last event, or 0, is the section now.
  // Empty when shown, else why not (also on the message line). During a replay it ends the
  // replay there.
  Text choose(int number);
  // Comes back to the section now.
  void backToNow();
  // History > Replay: every event's end state in turn, oldest first, at the pace chosen.
  void replay();
  // History > Re-run from Here: the chosen event's panel, filled with what it used.
  void rerunFromHere();

  // The time view of the history against the section now (kept while a past one is viewed).
  const TimeView& timeView();
  // What the list of events shows of event `e`: its kind and key parameters.
  static std::string describe(const JournalEvent& e, const Translator& texts);
  // The palette colour of the deposit of event index `i` (from 0), -1 for none.
  int depositColour(std::size_t i);

 private:
  struct Saved;
  void enterView();
  void leaveView();
  void showViewing(const Text& what);
  void eruptClicked(const Control::Handler& erupt);
  void haltClicked(const Control::Handler& halt);
  void runRerun();
  bool waitStep(double seconds);
  void dropPending();
  void notify();

  Program& program_;
  HistoryView view_;
  std::unique_ptr<Saved> saved_;  // the window's states before a view began
  std::optional<TimeView> timeView_;
  bool replaying_ = false;
  bool stop_ = false;     // Halt during a replay
  bool next_ = false;     // a step of a replay a key at a time
  int replayChoice_ = 0;  // an event chosen during a replay, shown once it ends
  int pending_ = 0;       // the event a re-run from here waits to run again
  int selected_ = 0;      // the event last chosen, the last one included; 0 after Esc
  std::string pendingCaption_;
  struct {
    int16_t ventX = 0;
    float ventKm = 0;
    EruptionKind lastKind = EruptionKind::None;
  } nowVent_;
  bool hurry_ = false;  // Halt during a re-run's animation: the rest runs at once
  bool rerunning_ = false;
  std::vector<std::pair<Control*, Control::Handler>> originals_;
  bool inEvents_ = false;  // while the window's events are handled inside a re-run
};

}  // namespace tovan

// The history seen and made again: the section just after a past event, rebuilt from the journal,
// and a past run made again with some of its inputs changed, every later run replayed after it.
//
// Both start from the newest undo step that holds the section as it stood before the run of the
// event, and make each run again headless from its first event: the options, the panels and the
// committed record values as they stood, the generator's state, and Halt at the recorded yields.
// An automatic run's events draw again from their recorded states as each begins.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/journal.h"
#include "model/undo.h"
#include "platform/texts.h"

namespace tovan {

struct Program;

// A view of the section as it stood in the past; the section now is kept to come back to.
class HistoryView {
 public:
  bool viewing() const { return now_.has_value(); }
  // The event viewed, from 1; 0 when none.
  int event() const { return event_; }
  // Shows the section just after event `number`; empty when shown, else why not.
  Text show(Program& program, int number);
  // Shows `section`, made earlier as the section just after event `number` (a replay's step).
  void showMade(Program& program, int number, const UndoStack::Snapshot& section);
  // Comes back to the section now.
  void back(Program& program);

 private:
  std::optional<UndoStack::Snapshot> now_;
  JournalEvent nowInputs_;  // the options, panels, record values and generator now
  int event_ = 0;
};

// The section just after each event, oldest first, made again headless in one pass, from the
// oldest event whose section before it is still kept (`first`, from 1; 0 when there is none).
// The section, the journal and the inputs now are as they were when it returns.
struct MadeSections {
  int first = 0;
  std::vector<UndoStack::Snapshot> sections;  // of events first, first + 1, ... to the last
};
MadeSections sectionsAfterEvents(Program& program);

struct RerunResult {
  Text error;        // empty when it ran
  int replayed = 0;  // the later events made again
  int skipped = 0;   // the later events that could not run as they did
};

// Runs event `number` again with `changes` (history names and values; "bursts" ends a run at that
// burst in place of its Halts), replays every later run, and makes the whole of it one undo step.
// A turn or interval of an automatic run is made again to it, takes changed options for itself
// alone, and the turns after it draw again from their recorded states. A later event that cannot
// run as it did is skipped (taken back, kept marked); one skipped before is tried again.
RerunResult rerun(Program& program, int number, const std::vector<JournalParam>& changes);

// What the events of a history read from a file did (their traces, which the file does not
// keep), made again by replaying it headless from where it began: the empty section, or the file
// of its "Opened NAME" when that file is at hand (beside the file read, or where Open finds it);
// the section, the window and the generator then put back as they were. True when the replay gave
// the section now back and the events have their traces again; false, and nothing changed, when
// its start is not at hand or it did not come out as the section now is.
bool traceHistory(Program& program);

// The options, panels, committed record values and generator of `e`, as they stood as it began.
void restoreEvent(Program& program, const JournalEvent& e);

}  // namespace tovan

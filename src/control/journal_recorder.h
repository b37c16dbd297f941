// Keeps the journal as runs go: the driver opens a run as Erupt is clicked and ends it when the
// run's turns are over; the automatic cycle's parts and the Halts in between are recorded
// through the hooks this connects.
#pragma once

#include "model/time_view.h"

namespace tovan {

struct Program;

// A click on Erupt begins: a run is opened. A manual run (an eruption, a fault, an erosion, a
// collapse) is one event from here, its fields read as the panel holds them now; an automatic
// run makes its events as its parts begin.
void beginJournalRun(Program& program);
// The run's turns are over: the open event ends (with what it laid, its bursts and cycles).
void endJournalRun(Program& program);
// A Halt came at the yield just counted.
void journalHalt(Program& program);
// Sets the automatic cycle's hooks, and runs the start-up's automatic history as a run.
void connectJournal(Program& program);

// The time view of the journal against the section as it stands: one row an event, oldest first.
// A row whose event's trace is not known (an opened file, a history read that could not be made
// again) or that did nothing (a skipped event) says so in its note.
TimeView journalTimeView(const Program& program);

}  // namespace tovan

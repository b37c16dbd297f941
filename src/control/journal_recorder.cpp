#include "control/journal_recorder.h"

#include <memory>

#include "auto/auto_cycle.h"
#include "control/edit_menu.h"
#include "control/replay.h"
#include "model/kind_table.h"
#include "model/program.h"
#include "model/time_view.h"

namespace tovan {
namespace {

// Where the next event of the run begins: now.
void markBeginning(Program& program) {
  JournalRun& r = program.journalRun;
  r.start = JournalEvent{};
  recordOptions(r.start, program.form, program.st, program.rng);
  r.start.autoKinds = program.autoLimits.kinds;
  r.start.autoTectonics = program.autoLimits.tectonics;
  r.yields = program.yields;
  r.bursts = program.burstsBegun;
  r.cycles = program.cyclesBegun;
  r.phase = program.st.curPhase;
  r.halts.clear();
  r.before = std::make_shared<const LayerStack>(program.st.layerStack());
  r.faultTraces.clear();
}

// A fault drops its block whole; everything else that lowers the ground removes what it takes
// (erosion, a collapse, a crater or caldera).
bool removes(const std::string& kind) {
  return kind != "Faulting";
}

void openRun(Program& program) {
  JournalRun& r = program.journalRun;
  r.active = true;
  r.run = program.journal.lastRun() + 1;
  r.openIndex = -1;
  markBeginning(program);
}

void openEvent(Program& program, const std::string& kind, bool automatic) {
  JournalRun& r = program.journalRun;
  if (!r.active) openRun(program);
  JournalEvent e = r.start;
  e.run = r.run;
  e.kind = kind;
  e.automatic = automatic;
  e.halts = r.halts;
  r.halts.clear();
  program.journal.append(std::move(e));
  r.openIndex = static_cast<long long>(program.journal.size()) - 1;
}

void closeEvent(Program& program) {
  JournalRun& r = program.journalRun;
  if (r.openIndex < 0) return;
  JournalEvent& e = program.journal.at(static_cast<std::size_t>(r.openIndex));
  const SimState& st = program.st;
  e.layer = st.curPhase > r.phase ? r.phase + 1 : 0;
  e.bursts = program.burstsBegun - r.bursts;
  e.cycles = program.cyclesBegun - r.cycles;
  e.yields = program.yields - r.yields;
  if (e.automatic) {
    // The cycle drew the kind and its fields during the event; the panel shows them now.
    const KindRow* row = e.kind.empty() ? findKindRow(st.eruptKind) : nullptr;
    if (e.kind.empty()) e.kind = row ? menuName(*row) : "None";
    recordFields(e, program.form, row);
  }
  if (r.before)
    e.trace.trace = std::make_shared<const EventTrace>(
        traceBetween(*r.before, st.layerStack(), removes(e.kind), r.faultTraces));
  r.openIndex = -1;
  markBeginning(program);
}

// The kind a manual run of the panel as it stands runs.
std::string manualKind(const Form& f, const KindRow*& row) {
  row = nullptr;
  if (f.mnuTec.checked()) return f.opFault.checked() ? "Faulting" : "Erosion";
  row = checkedKindRow(f);
  return row ? menuName(*row) : "None";
}

// The history written at start-up is a run like any other: one undo step, so that its events can
// be viewed, replayed and re-run from the empty section it began with.
void recordedAutomaticHistory(Program& program) {
  runAsOneStep(program, [&program] {
    openRun(program);
    runAuto(program);
    endJournalRun(program);
  });
}

}  // namespace

void beginJournalRun(Program& program) {
  openRun(program);
  const Form& f = program.form;
  if (f.mnuAuto.checked()) return;
  const KindRow* row = nullptr;
  const std::string kind = manualKind(f, row);
  openEvent(program, kind, false);
  recordFields(program.journal.at(program.journal.size() - 1), f, row);
}

void endJournalRun(Program& program) {
  closeEvent(program);
  JournalRun& r = program.journalRun;
  // A Halt in a yield after the run's last event had ended (at the start of an automatic turn)
  // still ended the run: it is that event's, at its yield counted from the event's beginning.
  // One with no yield of its own (a script ending a history after a turn) ended the run where
  // the event ended, and says nothing more.
  if (program.journal.size() > 0) {
    JournalEvent& last = program.journal.at(program.journal.size() - 1);
    if (last.run == r.run)
      for (long long at : r.halts)
        if (at > 0) last.halts.push_back(last.yields + at);
  }
  r.halts.clear();
  r.active = false;
}

void journalHalt(Program& program) {
  JournalRun& r = program.journalRun;
  if (!r.active) return;
  const long long at = program.yields - r.yields;
  if (r.openIndex >= 0)
    program.journal.at(static_cast<std::size_t>(r.openIndex)).halts.push_back(at);
  else
    r.halts.push_back(at);
}

void connectJournal(Program& program) {
  // An automatic event's kind is filled in as it ends, once the cycle has drawn it.
  program.autoPartBegun = [&program](const char* interval) {
    openEvent(program, interval ? interval : "", true);
  };
  program.autoPartEnded = [&program] { closeEvent(program); };
  program.faultTraced = [&program](int column) {
    JournalRun& r = program.journalRun;
    if (r.active) r.faultTraces.push_back(static_cast<int16_t>(column));
  };
  program.runAutomaticCycle = recordedAutomaticHistory;
  program.historyRead = [&program] { traceHistory(program); };
}

TimeView journalTimeView(const Program& program) {
  const std::vector<JournalEvent>& events = program.journal.events();
  std::vector<EventTrace> traces;
  traces.reserve(events.size());
  for (const JournalEvent& e : events)
    traces.push_back(e.trace.trace ? *e.trace.trace : EventTrace{});
  TimeView view = timeView(traces, program.st.layerStack());
  const bool opened = !events.empty() && events.front().kind.starts_with("Opened ");
  // The notes are written on the picture, in the chosen language.
  const auto said = [&program](const Text& text) {
    return program.sv.texts ? program.sv.texts->render(text) : text.english();
  };
  for (std::size_t i = 0; i < events.size(); ++i) {
    const JournalEvent& e = events[i];
    std::string& note = view.rows[i].note;
    if (e.kind.starts_with("Opened "))
      note = said(phrase("Tovan", "%1 as opened: how its layers were laid is not known")
                      .arg(e.kind.substr(7)));
    else if (e.skipped)
      note = said(phrase("Tovan", "Skipped: it could not run on the ground a re-run left"));
    else if (!e.trace.trace && opened)
      note = said(phrase("Tovan",
                         "Not known: this history begins with %1 as it was opened, and that file "
                         "is not at hand as it was")
                      .arg(events.front().kind.substr(7)));
    else if (!e.trace.trace)
      note = said(phrase("Tovan",
                         "Not known: this history, read from a file, did not make the section "
                         "again"));
  }
  return view;
}

}  // namespace tovan

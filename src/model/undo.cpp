/*
 * Keeps the section's history as snapshots whose rows are shared, unchangeable arrays, so that
 * equal rows cost one copy. A run is framed by capture before it and recordRun or recordRerun
 * after it. undo and redo capture the present section for the opposite stack, move the journal to
 * match, then let apply put the popped snapshot back. A separate snapshot, saved_, answers unsaved
 * and lends its rows to capture while there is no undo step.
 */
#include "model/undo.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "model/program.h"
#include "model/section.h"

namespace tovan {
namespace {

using Row = UndoStack::Row;
using Snapshot = UndoStack::Snapshot;

// Compares bytes, not numbers: 0.0 and -0.0 differ, so sharing a row cannot alter even the sign of
// a zero.
bool sameRow(const Row& a, const Row& b) {
  return std::memcmp(a.data(), b.data(), sizeof(Row)) == 0;
}

// What a topographic file keeps, but for the current vent.
bool sameLayers(const Snapshot& s, const LayerStack& stack) {
  if (s.records != stack.records()) return false;
  for (int k = 0; k <= kMaxLayers; ++k)
    if (!sameRow(*s.layers[static_cast<size_t>(k)], stack.layerTop.layer(k))) return false;
  return true;
}

// The panels' texts and the journal are left out, so a run that altered only those counts as no
// change.
bool sameSection(const Snapshot& s, const SimState& st) {
  return sameLayers(s, st) && sameRow(*s.surface, st.surface) && s.ventX == st.ventX &&
         s.ventKm == st.ventKm && s.lastKind == st.lastKind && s.caldLeft == st.caldLeft &&
         s.caldRight == st.caldRight;
}

}  // namespace

// Gives saved_ a row behind every pointer, since sameLayers dereferences them without a test for
// null. make_shared value-initialises the array, so the row is all zeros.
UndoStack::UndoStack() : zeroRow_(std::make_shared<const Row>()) {
  saved_.layers.fill(zeroRow_);
  saved_.surface = zeroRow_;
}

// Compares with the row at the same place in `like` only; a row that has moved to another layer
// number is copied anew.
std::shared_ptr<const Row> UndoStack::share(const Row& row,
                                            const std::shared_ptr<const Row>& like) const {
  if (like && sameRow(*like, row)) return like;
  // The empty rows above the stack are the common case: one row serves them all.
  if (sameRow(*zeroRow_, row)) return zeroRow_;
  return std::make_shared<const Row>(row);
}

Snapshot UndoStack::captureSharing(const Program& program, const Snapshot* like) const {
  const SimState& st = program.st;
  Snapshot s;
  for (int k = 0; k <= kMaxLayers; ++k) {
    const auto i = static_cast<size_t>(k);
    s.layers[i] = share(st.layerTop.layer(k), like ? like->layers[i] : nullptr);
  }
  s.surface = share(st.surface, like ? like->surface : nullptr);
  s.records = st.records();
  s.ventX = st.ventX;
  s.ventKm = st.ventKm;
  s.lastKind = st.lastKind;
  s.caldLeft = st.caldLeft;
  s.caldRight = st.caldRight;
  s.messageLine = program.form.messageLine.composed();
  s.activityPanel = program.form.activityPanel.composed();
  s.journalSize = program.journal.size();
  return s;
}

Snapshot UndoStack::capture(const Program& program) const {
  return captureSharing(program, undo_.empty() ? &saved_ : &undo_.back());
}

// Captures with nothing to share from, so the new saved state holds no row of the section before
// it except the zero row.
void UndoStack::restart(Program& program) {
  undo_.clear();
  redo_.clear();
  saved_ = captureSharing(program, nullptr);
  showInMenu(program.form);
}

void UndoStack::markSaved(const LayerStack& stack) {
  // Only what `unsaved` compares matters here.
  Snapshot s;
  s.records = stack.records();
  for (int k = 0; k <= kMaxLayers; ++k) {
    const auto i = static_cast<size_t>(k);
    // Shares with the previous saved state, which therefore has to stay whole until the loop is
    // done; hence the local `s`, moved in at the end.
    s.layers[i] = share(stack.layerTop.layer(k), saved_.layers[i]);
  }
  s.surface = zeroRow_;
  saved_ = std::move(s);
}

bool UndoStack::unsaved(const LayerStack& stack) const {
  return !sameLayers(saved_, stack);
}

void UndoStack::recordRun(Program& program, Snapshot before) {
  if (sameSection(before, program.st)) {
    // The section is the same but the journal has grown. The events kept in redo_ followed the
    // shorter journal, so they no longer fit behind it.
    if (program.journal.size() > before.journalSize) {
      redo_.clear();
      showInMenu(program.form);
    }
    return;
  }
  undo_.push_back(std::move(before));
  if (undo_.size() > kDepth) undo_.pop_front();
  redo_.clear();
  showInMenu(program.form);
}

// Sets the section and the panels but leaves the journal and both stacks alone, which lets show
// use it for a mere view.
void UndoStack::apply(Program& program, const Snapshot& s) {
  SimState& st = program.st;
  for (int k = 0; k <= kMaxLayers; ++k) {
    const Row& row = *s.layers[static_cast<size_t>(k)];
    for (int x = 0; x <= kColumns; ++x) st.layerTop(x, k) = row[static_cast<size_t>(x)];
  }
  st.surface = *s.surface;
  st.records() = s.records;
  st.ventX = s.ventX;
  st.ventKm = s.ventKm;
  st.lastKind = s.lastKind;
  st.caldLeft = s.caldLeft;
  st.caldRight = s.caldRight;
  redrawSection(program);
  // The redraw writes its own texts; the step's come back over them.
  program.form.messageLine.setText(s.messageLine);
  program.form.activityPanel.setText(s.activityPanel);
}

// Unlike recordRun, makes a step without comparing sections: the events were rewritten even if the
// layers came out the same, and the journal in `before` is what undo needs to bring them back.
void UndoStack::recordRerun(Program& program, Snapshot before, std::size_t rerunFrom) {
  before.wholeJournal = true;
  before.rerunFrom = rerunFrom;
  undo_.push_back(std::move(before));
  if (undo_.size() > kDepth) undo_.pop_front();
  redo_.clear();
  showInMenu(program.form);
}

// Walks from the newest step back. With events = 6 and steps, newest first, of journalSize 7, a
// re-run from 5, then sizes 6 and 3: 7 is too long, the re-run lowers the bound to 5, 6 is now too
// long, and 3 is returned. The pointer leads into undo_ and holds only while that step is kept.
const UndoStack::Snapshot* UndoStack::stepBefore(std::size_t events) const {
  std::size_t bound = events;
  for (auto s = undo_.rbegin(); s != undo_.rend(); ++s) {
    if (s->wholeJournal) {
      bound = std::min(bound, s->rerunFrom);
      continue;
    }
    if (s->journalSize <= bound) return &*s;
  }
  return nullptr;
}

void UndoStack::undo(Program& program) {
  if (undo_.empty()) return;
  // Has to come before the pop and before apply: it shares rows with the step about to be undone
  // and records the section that Redo will bring back.
  Snapshot now = capture(program);
  Snapshot back = std::move(undo_.back());
  undo_.pop_back();
  if (back.wholeJournal) {
    now.wholeJournal = true;
    now.rerunFrom = back.rerunFrom;
    now.journal = program.journal.events();
    program.journal.replace(back.journal);
  } else {
    // If the step stood at 4 events and the journal has 6, the last two move into the Redo step.
    now.journalTail = program.journal.takeFrom(back.journalSize);
  }
  // Needs no trimming: redo_ is filled only from undo_, and a new step clears it, so it cannot
  // outgrow kDepth.
  redo_.push_back(std::move(now));
  apply(program, back);
  showInMenu(program.form);
}

void UndoStack::redo(Program& program) {
  if (redo_.empty()) return;
  Snapshot forward = std::move(redo_.back());
  redo_.pop_back();
  // Captured before the journal gets its events back, so journalSize is the length a later Undo
  // has to cut to.
  Snapshot back = capture(program);
  if (forward.wholeJournal) {
    back.wholeJournal = true;
    back.rerunFrom = forward.rerunFrom;
    back.journal = program.journal.events();
    program.journal.replace(std::move(forward.journal));
  } else {
    program.journal.putBack(std::move(forward.journalTail));
  }
  undo_.push_back(std::move(back));
  if (undo_.size() > kDepth) undo_.pop_front();
  apply(program, forward);
  showInMenu(program.form);
}

std::size_t UndoStack::bytes() const {
  // Keyed by address, so the rows are added up only after both stacks are walked. saved_ is not
  // walked, though a row it shares with a step counts for that step.
  std::unordered_set<const Row*> rows;
  std::size_t total = 0;
  auto count = [&](const Snapshot& s) {
    total += sizeof(Snapshot) + s.messageLine.source.capacity() +
             s.activityPanel.source.capacity();
    for (const auto& row : s.layers) rows.insert(row.get());
    rows.insert(s.surface.get());
  };
  for (const Snapshot& s : undo_) count(s);
  for (const Snapshot& s : redo_) count(s);
  return total + rows.size() * sizeof(Row);
}

void UndoStack::showInMenu(Form& f) const {
  f.mnuUndo.setEnabled(canUndo());
  f.mnuRedo.setEnabled(canRedo());
}

}  // namespace tovan

// Edit > Undo and Redo, and whether the section has changed since it was last saved or opened.
//
// A step is the section as it stood before one run of Erupt: the layer stack (tops, surface,
// vents, colours, colour toggles), the current vent, the kind that erupted last, the caldera
// rims, and the two panels of the top status bar that tell of them. The parameter fields are no
// part of it. The journal moves with the steps: Undo takes back the events of the runs it undoes,
// Redo brings them back, and a run that records events forgets Redo. A layer row that is the same
// as in the step before is shared with it, so a run that lays one layer holds about two rows (10
// KB) and a hundred such steps about 1 MB; a hundred runs that change every layer (faults, erosion)
// hold 102 rows each, about 52.5 MB in all.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/journal.h"
#include "model/sim_state.h"
#include "platform/texts.h"

namespace tovan {

struct Program;
struct Form;

class UndoStack {
 public:
  // Steps kept; the oldest is forgotten beyond this.
  static constexpr std::size_t kDepth = 100;

  using Row = std::array<float, kColumns + 1>;
  struct Snapshot {
    // The layer stack: its records whole, its rows shared.
    LayerRecords records;
    std::array<std::shared_ptr<const Row>, kMaxLayers + 1> layers;
    std::shared_ptr<const Row> surface;
    int16_t ventX = 0;
    float ventKm = 0;
    EruptionKind lastKind = EruptionKind::None;
    int16_t caldLeft = 0, caldRight = 0;
    // As composed, so that an undone step shows them again in the window's language.
    Text messageLine;
    Text activityPanel;
    // The journal's length as the step stood, and, in a Redo step, the events Undo took back.
    std::size_t journalSize = 0;
    std::vector<JournalEvent> journalTail;
    // A re-run rewrites the events from `rerunFrom` on: its step keeps the whole journal as it
    // stood (in a Redo step, the whole journal Undo replaced), and a step older than it no
    // longer describes the events that now follow it.
    bool wholeJournal = false;
    std::size_t rerunFrom = 0;
    std::vector<JournalEvent> journal;
  };

  UndoStack();

  // A fresh section (New, Open, the start-up): no steps, and the section as it stands is saved.
  void restart(Program& program);
  // The section as it stands has been written to a file or read from one.
  void markSaved(const LayerStack& stack);
  // What a file would keep (layers, vents, colours, toggles) differs from what was last saved or
  // opened. The current vent is left out: typing a location moves it.
  bool unsaved(const LayerStack& stack) const;

  // The section now, to be handed to recordRun once the run is over.
  Snapshot capture(const Program& program) const;
  // `before` becomes the newest undo step when the run changed the section; Redo is forgotten.
  // A run that changed nothing is no step, but the events it recorded forget Redo too (they
  // stay, and go with the step before them).
  void recordRun(Program& program, Snapshot before);
  // Puts the section back as it stood before the newest step (Undo) or after the step undone
  // last (Redo), redraws it and restores the status panels. Nothing to do: nothing happens.
  void undo(Program& program);
  void redo(Program& program);
  // A re-run: `before` (the section as it stood, with the whole journal as it stood in its
  // `journal`) becomes the newest step; the events from `rerunFrom` on are the re-run's.
  void recordRerun(Program& program, Snapshot before, std::size_t rerunFrom);
  // The newest step that holds the section as it stood before the journal's first `events`
  // events and no later ones, so that a replay of the events after it starts from it; null when
  // no step that old is kept.
  const Snapshot* stepBefore(std::size_t events) const;
  // Shows `s` as the section, the stacks left as they are (a view, or a replay's start).
  void show(Program& program, const Snapshot& s) { apply(program, s); }
  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  std::size_t undoSteps() const { return undo_.size(); }

  // Memory held by the undo and redo steps, each shared row counted once.
  std::size_t bytes() const;

 private:
  // A row of the section, shared with `like` (which may be null) when it holds the same numbers.
  std::shared_ptr<const Row> share(const Row& row, const std::shared_ptr<const Row>& like) const;
  Snapshot captureSharing(const Program& program, const Snapshot* like) const;
  void apply(Program& program, const Snapshot& s);
  void showInMenu(Form& f) const;

  std::shared_ptr<const Row> zeroRow_;
  std::deque<Snapshot> undo_;
  std::vector<Snapshot> redo_;
  Snapshot saved_;
};

}  // namespace tovan

/*
 * Hooks Undo and Redo to the program's undo stack, and brackets a run with capture and recordRun.
 */
#include "control/edit_menu.h"

#include "model/program.h"

namespace tovan {

void connectEditHandlers(Program& program) {
  program.form.mnuUndo.setHandler([&program] { program.undoStack.undo(program); });
  program.form.mnuRedo.setHandler([&program] { program.undoStack.redo(program); });
}

void runAsOneStep(Program& program, const std::function<void()>& run) {
  // Must precede run(), which changes the program in place.
  UndoStack::Snapshot before = program.undoStack.capture(program);
  run();
  program.undoStack.recordRun(program, std::move(before));
}

}  // namespace tovan

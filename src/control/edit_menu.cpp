#include "control/edit_menu.h"

#include "model/core.h"

namespace tovan {

void connectEditHandlers(Core& core) {
  core.form.mnuUndo.setHandler([&core] { core.history.undo(core); });
  core.form.mnuRedo.setHandler([&core] { core.history.redo(core); });
}

void runAsOneStep(Core& core, const std::function<void()>& run) {
  SectionHistory::Snapshot before = core.history.capture(core);
  run();
  core.history.recordRun(core, std::move(before));
}

}  // namespace tovan

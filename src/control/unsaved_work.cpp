#include "control/unsaved_work.h"

#include "control/file_menu.h"
#include "model/core.h"

namespace tovan {

bool settleUnsavedWork(Core& core) {
  if (!core.history.unsaved(core.st)) return true;
  switch (core.sv.messages->askSave(core.form.Main.caption(), kUnsavedQuestion)) {
    case SaveAnswer::Save:
      saveTopoFile(core);
      // A save that was cancelled or failed leaves the changes unsaved, and the section stays.
      return !core.history.unsaved(core.st);
    case SaveAnswer::Discard:
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

}  // namespace tovan

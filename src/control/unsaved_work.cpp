#include "control/unsaved_work.h"

#include "control/file_menu.h"
#include "model/program.h"

namespace tovan {

bool settleUnsavedWork(Program& program) {
  if (!program.undoStack.unsaved(program.st)) return true;
  switch (program.sv.messages->askSave(shownCaption(program.form.Main, program.texts()),
                                       program.texts().translate(kTovan, kUnsavedQuestion))) {
    case SaveAnswer::Save:
      saveTopoFile(program);
      // A save that was cancelled or failed leaves the changes unsaved, and the section stays.
      return !program.undoStack.unsaved(program.st);
    case SaveAnswer::Discard:
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

}  // namespace tovan

#include "control/file_menu.h"

#include <optional>
#include <string>

#include "model/core.h"
#include "model/reset.h"
#include "model/topo_file.h"
#include "platform/files.h"
#include "platform/program_folder.h"

namespace tovan {
namespace {

void setMainMenusEnabled(Core& core, bool enabled) {
  for (Control* menu : core.form.menus()) menu->setEnabled(enabled);
}

// The name that the chosen path leaves once its folder is current, or nullopt after telling the
// user why the folder cannot be used.
std::optional<std::string> enterChosen(Core& core, const std::string& chosen,
                                       const std::string& refusal) {
  EnteredFile entered = enterFolderOf(chosen);
  if (!entered.error.empty()) {
    core.message(refusal + entered.name + ": " + entered.error + ".");
    return std::nullopt;
  }
  return entered.name;
}

// What stands in the way of writing the model to `name`, or nullopt once it is written.
std::optional<std::string> writeModel(const SimState& st, const std::string& name) {
  const std::string text = writeTopo(st);
  // A file this program could not read back is not worth writing.
  if (const TopoParse check = parseTopo(text); !check.ok())
    return "the model holds what the file cannot keep: " + check.error.what;
  else if (check.trailingFields)
    return std::string("the text written does not read back field for field");
  return replaceFileWith(name, text);
}

}  // namespace

void saveTopoFile(Core& core) {
  const std::optional<std::string> chosen =
      core.sv.files->saveFile("Save Topographic File", "Topographic File (*.TOP)|*.TOP", "TOP");
  if (!chosen) return;
  const std::optional<std::string> name =
      enterChosen(core, *chosen, "Cannot save topographic file ");
  if (!name) return;
  if (*name == kProtectedTopoFile) {
    core.message("Cannot replace TOVAN default topographic file");
    return;
  }
  Control& messageLine = core.form.messageLine;
  const std::string before = messageLine.text();
  messageLine.setText("Saving Topographic File:  " + *name);
  core.yield();

  if (const std::optional<std::string> failure = writeModel(core.st, *name)) {
    messageLine.setText(before);
    core.message("Cannot save topographic file " + *name + ": " + *failure + ".");
    return;
  }
  core.st.topoPath = *name;
  core.history.markSaved(core.st);
  messageLine.setText("Topographic File:  " + *name + " Saved");
}

namespace {

// Reads the file `name`, found at `path`, whole; only a file that reads whole replaces the model.
void openFileAt(Core& core, const std::string& name, const std::string& path) {
  Control& messageLine = core.form.messageLine;
  const std::string before = messageLine.text();
  messageLine.setText("Opening Topographic File:  " + name);
  setMainMenusEnabled(core, false);
  core.yield();

  // Check the whole file before anything of the current model is given up.
  LoadedTopo loaded = loadTopoFile(core, name, path);
  if (!loaded.state) {
    messageLine.setText(before);
    setMainMenusEnabled(core, true);
    core.message(loaded.message);
    return;
  }
  core.st.openPending = 1;
  resetSimulation(core);
  setMainMenusEnabled(core, false);
  installTopo(core, *loaded.state, path);
  setMainMenusEnabled(core, true);
}

}  // namespace

void openTopoFile(Core& core) {
  const std::optional<std::string> chosen =
      core.sv.files->openFile("Open Data File", "Data Files (*.TOP)|*.TOP");
  if (!chosen) return;
  const std::optional<std::string> name =
      enterChosen(core, *chosen, "Cannot read topographic file ");
  if (!name) return;
  openFileAt(core, *name, locateTopoFile(core, *name));
}

void openSampleFile(Core& core) {
  // From the program's folder, whatever lies in the current one; the current folder stays.
  openFileAt(core, kDefaultTopoFile,
             inProgramFolder(core.sv.process->programFolder(), kDefaultTopoFile));
}

}  // namespace tovan

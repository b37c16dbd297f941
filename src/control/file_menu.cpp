#include "control/file_menu.h"

#include <optional>
#include <string>

#include "model/journal_format.h"
#include "model/program.h"
#include "model/reset.h"
#include "model/topo_file.h"
#include "platform/files.h"
#include "platform/program_folder.h"

namespace tovan {
namespace {

void setMainMenusEnabled(Program& program, bool enabled) {
  for (Control* menu : program.form.menus()) menu->setEnabled(enabled);
}

// What a refused Open or Save tells the user to do next.
constexpr const char* kOpenAdvice =
    TOVAN_TEXT("Tovan", " The section on the screen stays as it was; choose another .TOP file.");
constexpr const char* kSaveAdvice = TOVAN_TEXT(
    "Tovan", " The section is not saved: save it under another name or in another folder.");
// A refused Open or Save: the file (%1), why (%2), what to do next (%3).
constexpr const char* kOpenRefusal = TOVAN_TEXT("Tovan", "Cannot read topographic file %1: %2.%3");
constexpr const char* kSaveRefusal = TOVAN_TEXT("Tovan", "Cannot save topographic file %1: %2.%3");

// The name that the chosen path leaves once its folder is current, or nullopt after telling the
// user why the folder cannot be used.
// `refusal` names the file (%1), why (%2) and what to do next (%3).
std::optional<std::string> enterChosen(Program& program, const std::string& chosen,
                                       const char* refusal, const char* advice) {
  EnteredFile entered = enterFolderOf(chosen);
  if (!entered.error.empty()) {
    program.message(
        Text(kTovan, refusal).arg(entered.name).arg(entered.error).arg(Text(kTovan, advice)));
    return std::nullopt;
  }
  return entered.name;
}

// What stands in the way of writing the model's text to `name`, or nullopt once it is written.
std::optional<Text> writeModel(const std::string& name, const std::string& text) {
  // A file this program could not read back is not worth writing.
  if (const TopoParse check = parseTopo(text); !check.ok())
    return phrase("Tovan", "the section holds a value that a topographic file cannot keep (%1)")
        .arg(check.error.said);
  else if (check.trailingFields)
    return phrase("Tovan", "the text written does not read back field for field");
  return replaceFileWith(name, text);
}

}  // namespace

void saveTopoFile(Program& program) {
  const std::optional<std::string> chosen = program.sv.files->saveFile(
      TOVAN_TEXT("Tovan", "Save Topographic File"),
      TOVAN_TEXT("Tovan", "Topographic File") + std::string(" (*.TOP)|*.TOP"), "TOP");
  if (!chosen) return;
  const std::optional<std::string> name = enterChosen(program, *chosen, kSaveRefusal, kSaveAdvice);
  if (!name) return;
  if (*name == kProtectedTopoFile) {
    program.message(TOVAN_TEXT("Tovan", "Cannot replace TOVAN default topographic file"));
    return;
  }
  Control& messageLine = program.form.messageLine;
  const Text before = messageLine.composed();
  messageLine.setText(phrase("Tovan", "Saving Topographic File:  %1").arg(*name));
  program.yield();

  const std::string text = writeTopo(program.st);
  if (const std::optional<Text> failure = writeModel(*name, text)) {
    messageLine.setText(before);
    program.message(
        Text(kTovan, kSaveRefusal).arg(*name).arg(*failure).arg(Text(kTovan, kSaveAdvice)));
    return;
  }
  // The history beside it, written as the file is: a failure leaves the section saved.
  const std::string history = historyPathOf(*name);
  if (const std::optional<Text> failure =
          replaceFileWith(history, writeJournal(program.journal.events(), contentHash(text))))
    program.message(
        phrase("Tovan", "Cannot save the history %1: %2. The section is saved without it.")
            .arg(history)
            .arg(*failure));
  program.st.topoPath = *name;
  program.undoStack.markSaved(program.st);
  messageLine.setText(phrase("Tovan", "Topographic File:  %1 Saved").arg(*name));
}

namespace {

// Reads the file `name`, found at `path`, whole; only a file that reads whole replaces the model.
void openFileAt(Program& program, const std::string& name, const std::string& path) {
  Control& messageLine = program.form.messageLine;
  const Text before = messageLine.composed();
  messageLine.setText(phrase("Tovan", "Opening Topographic File:  %1").arg(name));
  setMainMenusEnabled(program, false);
  program.yield();

  // Check the whole file before anything of the current model is given up.
  LoadedTopo loaded = loadTopoFile(program, name, path);
  if (!loaded.state) {
    messageLine.setText(before);
    setMainMenusEnabled(program, true);
    program.message(
        phrase("Tovan", "%1 The section on the screen stays as it was; choose another .TOP file.")
            .arg(loaded.message));
    return;
  }
  program.st.openPending = 1;
  resetSimulation(program);
  setMainMenusEnabled(program, false);
  installTopo(program, *loaded.state, path);
  readHistoryBeside(program, name, path);
  setMainMenusEnabled(program, true);
}

}  // namespace

void openTopoFile(Program& program) {
  const std::optional<std::string> chosen =
      program.sv.files->openFile(TOVAN_TEXT("Tovan", "Open Data File"),
                                 TOVAN_TEXT("Tovan", "Data Files") + std::string(" (*.TOP)|*.TOP"));
  if (!chosen) return;
  const std::optional<std::string> name = enterChosen(program, *chosen, kOpenRefusal, kOpenAdvice);
  if (!name) return;
  openFileAt(program, *name, locateTopoFile(program, *name));
}

void openSampleFile(Program& program) {
  // From the program's folder, whatever lies in the current one; the current folder stays.
  openFileAt(program, kDefaultTopoFile,
             inProgramFolder(program.sv.process->programFolder(), kDefaultTopoFile));
}

}  // namespace tovan

/*
 * Turns a topographic file into the model's current section in stages: locate it, parse it into a
 * separate SimState, copy that into the model, then settle the journal. readTopoFile runs the
 * stages in that order. Because parsing never touches the live record, a refused file leaves the
 * section as it was. installTopo must come before readHistoryBeside, which replaces the journal of
 * whatever section was there before.
 */
#include "model/topo_file.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "model/journal_format.h"
#include "model/program.h"
#include "model/section.h"
#include "platform/files.h"
#include "platform/program_folder.h"

namespace tovan {
namespace {

// The largest full file is about 1.5 MB; anything far beyond that is not a topographic file.
constexpr std::size_t kMaxFileBytes = 64u << 20;

void setMainMenusEnabled(Program& program, bool enabled) {
  for (Control* menu : program.form.menus()) menu->setEnabled(enabled);
}

}  // namespace

// A file of zero length counts as missing here. The fallback path is returned without checking
// that it exists; loadTopoFile makes that check and words the message.
std::string locateTopoFile(Program& program, const std::string& name) {
  Process& process = *program.sv.process;
  if (process.fileExists(name) && process.fileLength(name) > 0) return name;
  return inProgramFolder(process.programFolder(), name);
}

namespace {

// The error_code overload reports a failure instead of throwing, so a folder that cannot be
// determined still gives the message some words to show.
Text currentFolder() {
  std::error_code ec;
  const std::string here = std::filesystem::current_path(ec).string();
  return ec ? phrase("Tovan", "the current folder") : Text(here);
}

// Why the text was refused, in words for the person who chose the file, then where.
Text refusal(const TopoError& e) {
  const Text where = phrase("Tovan", " Reading stopped at line %1 (value %2): %3.")
                         .arg(std::to_string(e.line))
                         .arg(std::to_string(e.field))
                         .arg(e.said);
  // A file with no numbers has no useful stopping place, so only the other two kinds add `where`.
  // Damaged leaves the switch for the general wording below it.
  switch (e.kind) {
    case TopoError::Kind::NoNumbers:
      return phrase("Tovan", "the file holds no numbers, so it is not a topographic file.");
    case TopoError::Kind::CutShort:
      return phrase("Tovan", "the file stops short, as if it was only partly copied or saved.%1")
          .arg(where);
    case TopoError::Kind::Damaged:
      break;
  }
  return phrase("Tovan", "the file is damaged, or it is not a topographic file.%1").arg(where);
}

}  // namespace

// Expects `path` to come from locateTopoFile for the same `name`. A non-null state means success;
// each refusal returns a null state with a complete message.
LoadedTopo loadTopoFile(Program& program, const std::string& name, const std::string& path) {
  Process& process = *program.sv.process;
  const auto cannot = [](const std::string& file, Text why) {
    return phrase("Tovan", "Cannot read topographic file %1: %2").arg(file).arg(std::move(why));
  };
  if (!process.fileExists(path)) {
    const std::string folder = process.programFolder();
    // locateTopoFile passes over an existing file only when its length is zero, so if `name`
    // exists while `path` does not, the file in the current folder is empty.
    if (process.fileExists(name)) {
      return {nullptr, cannot(name, phrase("Tovan",
                                           "the file is empty, and the program's folder (%1) "
                                           "holds no file of that name.")
                                        .arg(folder))};
    }
    // A folder, a named pipe or a link to nothing under that name is named as what it is.
    if (const auto what = notAFile(name))
      return {nullptr,
              cannot(name, phrase("Tovan",
                                  "%1, and the program's folder (%2) holds no file of that name.")
                               .arg(*what)
                               .arg(folder))};
    return {nullptr, cannot(name, phrase("Tovan",
                                         "there is no file of that name with anything in it, "
                                         "neither in the current folder (%1) nor in the "
                                         "program's folder (%2).")
                                      .arg(currentFolder())
                                      .arg(folder))};
  }
  // Checked before reading, so that an oversized file gets its own message, with the limit shown
  // as 64 MB. A file of exactly that size still passes.
  if (process.fileLength(path) > static_cast<long long>(kMaxFileBytes)) {
    return {nullptr,
            cannot(path, phrase("Tovan",
                                "the file is over %1 MB, far more than any topographic file holds.")
                             .arg(std::to_string(kMaxFileBytes >> 20)))};
  }
  std::string text;
  if (const auto failure = readWholeFile(path, kMaxFileBytes, text))
    return {nullptr,
            phrase("Tovan", "Cannot read topographic file %1: %2.").arg(path).arg(*failure)};
  TopoParse parsed = parseTopo(text);
  if (!parsed.ok()) return {nullptr, cannot(path, refusal(parsed.error))};
  return {std::move(parsed.state), {}};
}

// Takes only the layer stack and the vent column from `file`; the ground and ventKm are derived
// from them again.
void installTopo(Program& program, const SimState& file, const std::string& path) {
  SimState& st = program.st;
  st.layerStack() = file.layerStack();
  st.ventX = file.ventX;
  // A file keeps no ground: it is the top of the last layer.
  for (int x = 1; x <= kColumns; ++x)
    st.surface[static_cast<size_t>(x)] = st.layerTop(x, st.curPhase);
  // Fifty columns make one kilometre: a vent at column 640 lies at 12.8 km.
  st.ventKm = static_cast<float>(st.ventX) / 50.0f;
  // Comes after the layers, ground and vent are set, so that the state marked as saved is the
  // loaded one.
  program.undoStack.markSaved(st);

  Form& f = program.form;
  st.topoPath = path;
  for (Control* item : {&f.mnuTec, &f.mnuSave}) item->setEnabled(true);
  setMainMenusEnabled(program, true);
  f.fileNamePanel.setText(path);
  redrawSection(program);
}

// Ends with the journal holding either the parsed history or a single opened event; the old
// entries are gone in both cases.
void readHistoryBeside(Program& program, const std::string& name, const std::string& path) {
  program.journal.clear();
  const std::string historyPath = historyPathOf(path);
  // A hundred-layer automatic history keeps well under 100 KB; this bounds a file that is none.
  constexpr std::size_t kMaxHistoryBytes = 16u << 20;
  std::string history;
  std::error_code missing;
  // With the error_code overload, a failed check also counts as no history: the opened event is
  // recorded and no message appears.
  if (!std::filesystem::exists(historyPath, missing)) {
    program.journal.append(openedEvent(name));
    return;
  }
  std::string top;
  std::optional<Text> failure = readWholeFile(historyPath, kMaxHistoryBytes, history);
  // The file is read a second time because the hash is taken over its raw bytes, and loading kept
  // only the parsed state. Each step runs only if those before it succeeded, so `failure` holds
  // the first reason.
  if (!failure) failure = readWholeFile(path, kMaxFileBytes, top);
  JournalParse parse;
  if (!failure) {
    parse = parseJournal(history);
    if (!parse.ok()) failure = parse.said;
  }
  if (failure) {
    program.message(
        phrase("Tovan", "The history beside %1 was not read: %2.").arg(name).arg(*failure));
  } else if (parse.topHash != contentHash(top)) {
    program.message(
        phrase("Tovan", "The history beside %1 does not belong to it and was not read.").arg(name));
  } else {
    program.journal.replace(std::move(parse.events));
    // The callback is optional, and runs after the replacement so that it finds the new events in
    // the journal.
    if (program.historyRead) program.historyRead();
    return;
  }
  program.journal.append(openedEvent(name));
}

void readTopoFile(Program& program) {
  SimState& st = program.st;
  // The default name stays in topoPath even if the read then fails.
  if (st.topoPath.empty()) st.topoPath = kDefaultTopoFile;
  program.form.messageLine.setText(
      phrase("Tovan", "Opening Topographic File:  %1").arg(st.topoPath));
  // The menus stay off through the yield and the load. installTopo turns them on again on success,
  // the failure branch below otherwise, so a new early return must do so too.
  setMainMenusEnabled(program, false);
  program.yield();

  const std::string path = locateTopoFile(program, st.topoPath);
  LoadedTopo loaded = loadTopoFile(program, st.topoPath, path);
  if (!loaded.state) {
    // The model stays as it was; show it (after a reset, the empty section).
    setMainMenusEnabled(program, true);
    redrawSection(program);
    program.message(phrase("Tovan", "%1 The section starts empty; File > Open reads another file.")
                        .arg(loaded.message));
    return;
  }
  installTopo(program, *loaded.state, path);
  // installTopo has just set topoPath to `path`, so both arguments are the same here, and the
  // journal event and messages name the located path.
  readHistoryBeside(program, st.topoPath, path);
}

}  // namespace tovan

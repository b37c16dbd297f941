#include "model/topo_file.h"

#include "model/core.h"
#include "model/section.h"
#include "platform/files.h"
#include "platform/program_folder.h"

namespace tovan {
namespace {

// The largest full file is about 1.5 MB; anything far beyond that is not a topographic file.
constexpr std::size_t kMaxFileBytes = 64u << 20;

void setMainMenusEnabled(Core& core, bool enabled) {
  for (Control* menu : core.form.menus()) menu->setEnabled(enabled);
}

}  // namespace

std::string locateTopoFile(Core& core, const std::string& name) {
  Process& process = *core.sv.process;
  if (process.fileExists(name) && process.fileLength(name) > 0) return name;
  return inProgramFolder(process.programFolder(), name);
}

LoadedTopo loadTopoFile(Core& core, const std::string& name, const std::string& path) {
  if (!core.sv.process->fileExists(path)) {
    return {nullptr, "Cannot read topographic file " + name +
                         ": there is no such file with data in the current folder or in the "
                         "program's folder " +
                         core.sv.process->programFolder() + "."};
  }
  const std::string refused = "Cannot read topographic file " + path + ": ";
  std::string text;
  if (const auto failure = readWholeFile(path, kMaxFileBytes, text))
    return {nullptr, refused + *failure + "."};
  TopoParse parsed = parseTopo(text);
  if (!parsed.ok()) {
    const TopoError& e = parsed.error;
    return {nullptr, refused + e.what + " (reading stopped at field " + std::to_string(e.field) +
                         ", line " + std::to_string(e.line) + ")."};
  }
  return {std::move(parsed.state), {}};
}

void installTopo(Core& core, const SimState& file, const std::string& path) {
  SimState& st = core.st;
  st.curPhase = file.curPhase;
  st.ventX = file.ventX;
  st.pfAlt = file.pfAlt;
  st.stromAlt = file.stromAlt;
  st.lavaAlt = file.lavaAlt;
  st.domeAlt = file.domeAlt;
  st.plinAlt = file.plinAlt;
  st.ventCol = file.ventCol;
  st.ventElev = file.ventElev;
  st.layerColor = file.layerColor;
  st.layerTop = file.layerTop;
  for (int x = 1; x <= kColumns; ++x)
    st.surface[static_cast<size_t>(x)] = st.layerTop(x, st.curPhase);
  st.ventKm = static_cast<float>(st.ventX) / 50.0f;
  core.history.markSaved(st);

  Form& f = core.form;
  st.topoPath = path;
  for (Control* item : {&f.mnuTec, &f.mnuSave}) item->setEnabled(true);
  setMainMenusEnabled(core, true);
  f.fileNamePanel.setText(path);
  redrawSection(core);
}

void readTopoFile(Core& core) {
  SimState& st = core.st;
  if (st.topoPath.empty()) st.topoPath = kDefaultTopoFile;
  core.form.messageLine.setText("Opening Topographic File:  " + st.topoPath);
  setMainMenusEnabled(core, false);
  core.yield();

  const std::string path = locateTopoFile(core, st.topoPath);
  LoadedTopo loaded = loadTopoFile(core, st.topoPath, path);
  if (!loaded.state) {
    // The model stays as it was; show it (after a reset, the empty section).
    setMainMenusEnabled(core, true);
    redrawSection(core);
    core.message(loaded.message);
    return;
  }
  installTopo(core, *loaded.state, path);
}

}  // namespace tovan

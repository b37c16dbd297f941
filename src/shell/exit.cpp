#include <algorithm>
#include <string>

#include "control/unsaved_work.h"
#include "model/core.h"
#include "model/sound_player.h"
#include "shell/shell.h"

namespace tovan {

void exitProgram(Core& core, bool fromUnload) {
  Form& f = core.form;
  SimState& st = core.st;
  f.Main.setVisible(false);
  f.Introduction.setVisible(true);
  if (f.Main.windowState() == WindowState::Normal) {
    const Rect r = f.Main.rect();
    auto save = [&](const char* key, int value) {
      core.sv.settings->write(st.settingsApp, "Startup", key, std::to_string(value));
    };
    save("Top", r.top);
    save("Left", r.left);
    save("Height", r.height);
    save("Width", r.width);
  }
  if (f.mnuSound.checked()) playSoundOnce(core, soundFile(core, "closing.wav"));
  st.tMark = core.timer();
  while (f.Introduction.visible()) {
    const double left = 3.0 - elapsedSince(st.tMark, core.timer());
    if (left <= 0) break;
    core.sv.pump->waitForEvents(std::min(left, 0.05));
  }
  f.Introduction.setVisible(false);
  if (core.sv.help) core.sv.help->quit();
  if (fromUnload) core.yield();
  core.sv.process->exit();
}

void requestExit(Core& core, bool fromUnload) {
  if (settleUnsavedWork(core)) exitProgram(core, fromUnload);
}

}  // namespace tovan

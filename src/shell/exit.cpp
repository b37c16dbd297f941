/*
 * Ends the program: the splash replaces the main window, the window's place is stored, and the
 * process exits after about three seconds at most. requestExit goes there only once unsaved work
 * is settled.
 */
#include <algorithm>
#include <string>

#include "control/unsaved_work.h"
#include "model/program.h"
#include "model/sound_player.h"
#include "shell/shell.h"

namespace tovan {

void exitProgram(Program& program, bool fromUnload) {
  Form& f = program.form;
  SimState& st = program.st;
  f.Main.setVisible(false);
  f.Introduction.setVisible(true);
  // Only a normal window's rectangle is stored, under the keys that restoreGeometry reads.
  if (f.Main.windowState() == WindowState::Normal) {
    const Rect r = f.Main.rect();
    auto save = [&](const char* key, int value) {
      program.sv.settings->write(st.settingsApp, "Startup", key, std::to_string(value));
    };
    save("Top", r.top);
    save("Left", r.left);
    save("Height", r.height);
    save("Width", r.width);
  }
  if (f.mnuSound.checked()) playSoundOnce(program, soundFile(program, "closing.wav"));
  st.tMark = program.timer();
  while (f.Introduction.visible()) {
    const double left = 3.0 - elapsedSince(st.tMark, program.timer());
    if (left <= 0) break;
    // The last wait is cut to what is left, and hiding the splash ends the loop early.
    program.sv.pump->waitForEvents(std::min(left, 0.05));
  }
  f.Introduction.setVisible(false);
  if (program.sv.help) program.sv.help->quit();
  if (fromUnload) program.yield();
  program.sv.process->exit();
}

void requestExit(Program& program, bool fromUnload) {
  if (settleUnsavedWork(program)) exitProgram(program, fromUnload);
}

}  // namespace tovan

/*
 * Captions the main window and, with the About item checked, holds the caller in an event loop
 * until the box is hidden. The main window is disabled for that whole time.
 */
#include <algorithm>

#include "model/program.h"
#include "shell/shell.h"

namespace tovan {

void aboutSetup(Program& program) {
  Form& f = program.form;
  Control& main = f.Main;
  Control& about = f.About;
  const int screenH = program.sv.display->screenHeight();
  const int screenW = program.sv.display->screenWidth();

  main.setEnabled(false);
  if (main.visible()) {
    Rect a = about.rect();
    const Rect m = main.rect();
    // The inner max keeps the upper bound from falling below 0 when the box is taller than the
    // screen, since std::clamp needs ordered bounds.
    a.top = std::clamp(m.top + m.height / 6, 0, std::max(0, screenH - a.height));
    a.left = std::clamp(m.left + (m.width - a.width) / 2, 0, std::max(0, screenW - a.width));
    about.setRect(a);
  } else {
    Rect m = main.rect();
    m.top = (screenH - m.height) / 2;
    m.left = (screenW - m.width) / 2;
    main.setRect(m);
  }
  main.setCaption(TOVAN_TEXT("Tovan", "Tovan 2.4 (32-Bit)"));
  // Composed once from the caption above, and translated whole.
  about.setCaption(TOVAN_TEXT("Tovan", "About Tovan 2.4 (32-Bit)"));

  if (f.mnuAbout.checked()) {
    about.setVisible(true);
    // The button stays disabled for three seconds.
    f.aboutCommand1.setEnabled(false);
    program.yield();
    program.st.tMark = program.timer();
    waitUntilElapsed(*program.sv.clock, program.st.tMark, 3.0);
    f.aboutCommand1.setEnabled(true);
    f.aboutCommand1.setDefault(true);
    while (about.visible()) program.sv.pump->waitForEvents(0.05);
    // Cleared so that the next call sets the captions without showing the box.
    f.mnuAbout.setChecked(false);
  }
  main.setEnabled(true);
}

}  // namespace tovan

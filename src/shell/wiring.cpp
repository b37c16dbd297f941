#include "auto/auto_cycle.h"
#include "control/driver/driver.h"
#include "control/file_menu.h"
#include "control/parameters.h"
#include "model/core.h"
#include "model/reset.h"
#include "model/section.h"
#include "options/help.h"
#include "options/options.h"
#include "shell/shell.h"

namespace tovan {

void connectHandlers(Core& core) {
  Form& f = core.form;
  connectParameterHandlers(core);
  connectOptionHandlers(core);
  connectHelpHandlers(core);
  connectDriverHandlers(core);
  connectAutoHandlers(core);
  f.mnuOpen.setHandler([&core] { openTopoFile(core); });
  f.mnuSave.setHandler([&core] { saveTopoFile(core); });
  f.mnuNew.setHandler([&core] { resetSimulation(core); });
  f.mnuRef.setHandler([&core] { redrawSection(core); });
  f.mnuExit.setHandler([&core] { exitProgram(core, false); });
  f.mnuAbout.setHandler([&core] {
    core.form.mnuAbout.setChecked(true);
    aboutSetup(core);
  });
  f.aboutCommand1.setHandler([&core] { core.form.About.setVisible(false); });

  // A click anywhere on the splash hides it.
  for (Control* c : {&f.Introduction, &f.introPanel3D1, &f.introPanel3D2, &f.introImage1,
                     &f.introLabel1, &f.introLabel2, &f.introLabel3, &f.introLabel4})
    c->setHandler([&core] { core.form.Introduction.setVisible(false); });
}

}  // namespace tovan

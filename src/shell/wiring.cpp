#include "auto/auto_cycle.h"
#include "control/driver/driver.h"
#include "control/edit_menu.h"
#include "control/export_picture.h"
#include "control/file_menu.h"
#include "control/parameters.h"
#include "control/unsaved_work.h"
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
  connectEditHandlers(core);
  // What gives up the section asks first whether its changes are to be saved.
  f.mnuOpen.setHandler([&core] {
    if (settleUnsavedWork(core)) openTopoFile(core);
  });
  f.mnuSample.setHandler([&core] {
    if (settleUnsavedWork(core)) openSampleFile(core);
  });
  f.mnuNew.setHandler([&core] {
    if (settleUnsavedWork(core)) resetSimulation(core);
  });
  f.mnuSave.setHandler([&core] { saveTopoFile(core); });
  f.mnuExport.setHandler([&core] { exportPicture(core); });
  f.mnuRef.setHandler([&core] { redrawSection(core); });
  f.mnuExit.setHandler([&core] { requestExit(core, false); });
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

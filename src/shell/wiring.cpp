/*
 * Ties the controls of the window model to the operations behind them. Each module connects its
 * own controls first, and the file, exit, About and splash handlers are then set here. Some
 * handlers only hide a window: the loops in aboutSetup, startUp and exitProgram watch for that and
 * go on.
 */
#include "auto/auto_cycle.h"
#include "control/driver.h"
#include "control/edit_menu.h"
#include "control/export_picture.h"
#include "control/file_menu.h"
#include "control/journal_recorder.h"
#include "control/parameters.h"
#include "control/recording.h"
#include "control/unsaved_work.h"
#include "model/program.h"
#include "model/reset.h"
#include "model/section.h"
#include "options/help.h"
#include "options/language.h"
#include "options/options.h"
#include "options/zoom.h"
#include "options/view_options.h"
#include "shell/shell.h"

namespace tovan {

// The handlers set here hold the program by reference, so it must outlive any call to them.
void connectHandlers(Program& program) {
  Form& f = program.form;
  connectParameterHandlers(program);
  connectOptionHandlers(program);
  connectViewOptionHandlers(program);
  connectLanguageHandlers(program);
  connectHelpHandlers(program);
  connectDriverHandlers(program);
  connectAutoHandlers(program);
  connectJournal(program);  // after the automatic cycle's: it records the start-up's history
  connectEditHandlers(program);
  // What gives up the section asks first whether its changes are to be saved.
  f.mnuOpen.setHandler([&program] {
    if (settleUnsavedWork(program)) openTopoFile(program);
  });
  f.mnuSample.setHandler([&program] {
    if (settleUnsavedWork(program)) openSampleFile(program);
  });
  f.mnuNew.setHandler([&program] {
    if (settleUnsavedWork(program)) resetSimulation(program);
  });
  f.mnuSave.setHandler([&program] { saveTopoFile(program); });
  f.mnuExport.setHandler([&program] { exportPicture(program); });
  connectZoomHandlers(program);
  f.mnuRecord.setHandler([&program] { recordAnimationClicked(program); });
  f.mnuRef.setHandler([&program] { redrawSection(program); });
  // False marks an exit from the menu, for which exitProgram skips its last yield.
  f.mnuExit.setHandler([&program] { requestExit(program, false); });
  f.mnuAbout.setHandler([&program] {
    // The check has to be set first, since aboutSetup shows the box only when it finds it, and
    // clears it once the box is hidden.
    program.form.mnuAbout.setChecked(true);
    aboutSetup(program);
  });
  // Hiding the box is what lets aboutSetup leave its loop and enable the main window again.
  f.aboutCommand1.setHandler([&program] { program.form.About.setVisible(false); });

  // A click anywhere on the splash hides it.
  for (Control* c : {&f.Introduction, &f.introPanel3D1, &f.introPanel3D2, &f.introImage1,
                     &f.introLabel1, &f.introLabel2, &f.introLabel3, &f.introLabel4})
    c->setHandler([&program] { program.form.Introduction.setVisible(false); });
}

}  // namespace tovan

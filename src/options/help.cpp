/*
 * Connects the Help topics and print items to the platform services, which are looked up when an
 * item is chosen, not when it is connected.
 */
#include "options/help.h"

#include "model/program.h"
#include "platform/program_folder.h"

namespace tovan {

std::string helpFile(Program& program) {
  return inProgramFolder(program.sv.process->programFolder(), "tovan.html");
}

void connectHelpHandlers(Program& program) {
  Form& f = program.form;
  // Keeps `keyword` as a bare pointer, so pass string literals or other text that outlives the
  // handlers.
  auto topic = [&program](const char* keyword) {
    return [&program, keyword] {
      if (program.sv.help) program.sv.help->open(helpFile(program), keyword);
    };
  };
  f.mnuHContents.setHandler(topic("Contents"));
  f.mnuHOptions.setHandler(topic("Options"));
  f.mnuHParam.setHandler(topic("Parameters"));
  f.mnuSetup.setHandler([&program] {
    if (program.sv.printer) program.sv.printer->setup();
  });
  f.mnuPrintform.setHandler([&program] {
    if (program.sv.printer) program.sv.printer->printWindow();
  });
}

}  // namespace tovan

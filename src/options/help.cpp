#include "options/help.h"

#include "model/core.h"
#include "platform/program_folder.h"

namespace tovan {

std::string helpFile(Core& core) {
  return inProgramFolder(core.sv.process->programFolder(), "tovan.html");
}

void connectHelpHandlers(Core& core) {
  Form& f = core.form;
  auto topic = [&core](const char* keyword) {
    return [&core, keyword] {
      if (core.sv.help) core.sv.help->open(helpFile(core), keyword);
    };
  };
  f.mnuHContents.setHandler(topic("Contents"));
  f.mnuHOptions.setHandler(topic("Options"));
  f.mnuHParam.setHandler(topic("Parameters"));
  f.mnuSetup.setHandler([&core] {
    if (core.sv.printer) core.sv.printer->setup();
  });
  f.mnuPrintform.setHandler([&core] {
    if (core.sv.printer) core.sv.printer->printWindow();
  });
}

}  // namespace tovan

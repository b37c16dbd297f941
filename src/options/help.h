// The Help menu's topics and the File > Print submenu: both hand over to the platform's help
// viewer and printer.
#pragma once

#include <string>

namespace tovan {

struct Program;

// The help file in the program's folder.
std::string helpFile(Program& program);

// Attaches the three Help topics and the two Print items to their handlers. A missing help
// viewer or printer makes them do nothing.
void connectHelpHandlers(Program& program);

}  // namespace tovan

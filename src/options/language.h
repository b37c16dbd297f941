// Options > Language: the language of every text the window shows. The desktop's language at
// first, then the one last chosen, remembered in the settings.
#pragma once

#include <string>

namespace tovan {

struct Program;

void connectLanguageHandlers(Program& program);

// Speaks the language the settings remember, else the desktop's; for the start-up.
void restoreLanguage(Program& program);

// Speaks the language of `code` ("en", "es", "fr"), checks its item and shows every control
// again in it; `remember` keeps it for the next start. False, and no change, when the program
// does not speak it.
bool chooseLanguage(Program& program, const std::string& code, bool remember = true);

}  // namespace tovan

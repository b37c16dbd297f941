#include "options/language.h"

#include "model/program.h"

namespace tovan {
namespace {

constexpr const char* kSection = "Options";
constexpr const char* kKey = "Language";

// The items of the Language menu, in the order of the program's languages.
Control* itemOf(Form& f, const std::string& code) {
  if (code == "en") return &f.mnuLangEn;
  if (code == "es") return &f.mnuLangEs;
  if (code == "fr") return &f.mnuLangFr;
  return nullptr;
}

}  // namespace

bool chooseLanguage(Program& program, const std::string& code, bool remember) {
  Form& f = program.form;
  if (!itemOf(f, code) || !program.texts().setLanguage(code)) return false;
  for (const Language& l : languages())
    if (Control* item = itemOf(f, l.code)) item->setChecked(l.code == code);
  if (remember) program.sv.settings->write(program.st.settingsApp, kSection, kKey, code);
  // Every control shows its texts again, now in this language; the windows keep their places.
  if (f.observer)
    for (Control* c : f.all())
      if (c->kind() != Kind::Window) f.observer(*c);
  return true;
}

void restoreLanguage(Program& program) {
  const auto stored = program.sv.settings->read(program.st.settingsApp, kSection, kKey);
  if (stored && chooseLanguage(program, *stored, false)) return;
  if (!chooseLanguage(program, program.texts().systemLanguage(), false))
    chooseLanguage(program, "en", false);
}

void connectLanguageHandlers(Program& program) {
  Form& f = program.form;
  for (const Language& l : languages())
    if (Control* item = itemOf(f, l.code))
      item->setHandler([&program, code = std::string(l.code)] { chooseLanguage(program, code); });
}

}  // namespace tovan

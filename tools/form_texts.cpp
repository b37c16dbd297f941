// Writes the texts the window model and the kind table hold, as a C++ file of marked texts that
// the translation tools read beside the program's sources: a caption or a kind's name that
// lands in the model is in the translations' sources the next time they are updated, without a
// list kept by hand.
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "model/form.h"
#include "model/journal.h"
#include "model/kind_table.h"
#include "platform/texts.h"

namespace {

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tovan-form-texts OUTPUT.cpp\n";
    return 2;
  }
  using namespace tovan;
  std::set<std::string> texts;
  auto add = [&texts](const char* text) {
    if (text && *text && std::string(text) != "-") texts.insert(text);
  };
  const Form form;
  for (const Control* c : form.all()) {
    add(c->caption().c_str());
    add(c->text().c_str());
    for (const std::string& item : c->items()) add(item.c_str());
  }
  for (const KindRow& row : kindRows()) {
    for (const char* t :
         {row.menuCaption, row.deposit.name, row.panelCaption, row.prompt, row.eruptCaption,
          row.strength.caption, row.strength.refusal, row.strength.warning, row.box.caption,
          row.box.message, row.message, row.weakMessage, row.runLabel})
      add(t);
    // The kind as the history lists it and its messages name it.
    add(menuName(row).c_str());
  }
  for (const Deposit* d : {&kDiatremeFill, &kSediments, &kUnknownDeposit}) add(d->name);
  add(kBasementName);
  for (const Language& l : languages()) add(l.name);

  std::ofstream out(argv[1]);
  out << "// Written by tovan-form-texts for the translation tools; not compiled.\n";
  for (const std::string& t : texts)
    out << "QT_TRANSLATE_NOOP(\"" << kTovan << "\", " << quoted(t) << ");\n";
  return out ? 0 : 1;
}

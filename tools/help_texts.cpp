// Writes the pieces of the help's pages (see platform/help_pages.h) as a C++ file of marked texts
// that the translation tools read beside the program's sources, so that a paragraph added to the
// help is in the translations' sources the next time they are updated.
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "platform/help_pages.h"

namespace {

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tovan-help-texts OUTPUT.cpp PAGE.html...\n";
    return 2;
  }
  std::set<std::string> keys;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << "tovan-help-texts: cannot read " << argv[i] << "\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    for (const tovan::HelpPiece& piece : tovan::helpPieces(text.str())) keys.insert(piece.key);
  }
  std::ofstream out(argv[1]);
  out << "// Written by tovan-help-texts for the translation tools; not compiled.\n";
  for (const std::string& key : keys)
    out << "QT_TRANSLATE_NOOP(\"" << tovan::kHelpContext << "\", " << quoted(key) << ");\n";
  return out ? 0 : 1;
}

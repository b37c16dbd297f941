// Writes the pieces of the help's pages (see platform/help_pages.h) as a C++ file of marked texts
// that the translation tools read beside the program's sources, so that a paragraph added to the
// help is in the translations' sources the next time they are updated. A page's template (a name
// ending in ".in") has its measured figures as @name@; each stands for a number.
#include <fstream>
#include <iostream>
#include <regex>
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

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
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
    std::string page = text.str();
    if (endsWith(argv[i], ".in")) page = std::regex_replace(page, std::regex("@[a-z0-9_]+@"), "0");
    for (const tovan::HelpPiece& piece : tovan::helpPieces(page)) keys.insert(piece.key);
  }
  std::ofstream out(argv[1]);
  out << "// Written by tovan-help-texts for the translation tools; not compiled.\n";
  for (const std::string& key : keys)
    out << "QT_TRANSLATE_NOOP(\"" << tovan::kHelpContext << "\", " << quoted(key) << ");\n";
  return out ? 0 : 1;
}

#include "platform/texts.h"

namespace tovan {

std::string fillPlaces(const std::string& pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const size_t k = static_cast<size_t>(pattern[i + 1] - '1');
      if (k < args.size()) {
        out += args[k];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string Text::english() const {
  std::vector<std::string> filled;
  filled.reserve(args.size());
  for (const Text& a : args) filled.push_back(a.english());
  return fillPlaces(source, filled);
}

std::string Translator::render(const Text& text) const {
  if (!text.context) return text.source;
  std::vector<std::string> filled;
  filled.reserve(text.args.size());
  for (const Text& a : text.args) filled.push_back(render(a));
  return fillPlaces(translate(text.context, text.source), filled);
}

const std::vector<Language>& languages() {
  static const std::vector<Language> all{{"en", "English"}, {"es", "Español"}, {"fr", "Français"}};
  return all;
}

}  // namespace tovan

/*
 * Builds the finished wording of composed texts, in English or through a translator. Both ways
 * work from the inside out: the arguments are rendered first, the count picks and fills its form,
 * and fillPlaces then puts the arguments in. It scans the pattern and not what it has inserted, so
 * a file name holding %1 comes through unchanged.
 */
#include "platform/texts.h"

namespace tovan {

std::string fillPlaces(const std::string& pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Only one digit is read, so with one argument %12 gives that argument followed by a 2. A
    // place without an argument, such as %3 with two, stays as written.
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

namespace {

// `pattern` with the count in place of each %n.
std::string withCount(const std::string& pattern, long long count) {
  const std::string number = std::to_string(count);
  std::string out;
  out.reserve(pattern.size() + number.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'n') {
      out += number;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace

std::string englishForCount(const std::string& source, long long count) {
  std::string out;
  out.reserve(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    // "%n burst(s)" gives "1 burst" for 1 and "0 bursts" for 0.
    if (source.compare(i, 3, "(s)") == 0) {
      if (count != 1) out += 's';
      i += 2;
    } else {
      out += source[i];
    }
  }
  return withCount(out, count);
}

std::string Text::english() const {
  std::vector<std::string> filled;
  filled.reserve(args.size());
  for (const Text& a : args) filled.push_back(a.english());
  return fillPlaces(count ? englishForCount(source, *count) : source, filled);
}

std::string Translator::render(const Text& text) const {
  // Data is returned before any place is filled, so its % signs stay.
  if (!text.context) return text.source;
  std::vector<std::string> filled;
  filled.reserve(text.args.size());
  for (const Text& a : text.args) filled.push_back(render(a));
  if (!text.count) return fillPlaces(translate(text.context, text.source), filled);
  const std::string form = translateCount(text.context, text.source, *text.count);
  return fillPlaces(
      form.empty() ? englishForCount(text.source, *text.count) : withCount(form, *text.count),
      filled);
}

const std::vector<Language>& languages() {
  static const std::vector<Language> all{{"en", "English"}, {"es", "Español"}, {"fr", "Français"}};
  return all;
}

}  // namespace tovan

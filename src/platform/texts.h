// The texts a person reads, and their translation. The program's texts are English source
// texts; a front end shows them in the chosen language through a `Translator`. A text the
// program composes (a counter in a status panel) is a `Text`: its source names the whole
// sentence with %1, %2... where its numbers go, so that it is translated as a whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Marks a source text for the translation tools (lupdate knows it as QT_TRANSLATE_NOOP, its
// context "Tovan"); it is the text itself.
#define TOVAN_TEXT(context, text) text

namespace tovan {

// The context of the program's own texts. One context for all: a text reads the same in a
// menu, a panel and a message, and the legend's names are the drill core's.
inline constexpr const char* kTovan = "Tovan";

// A composed text: a source text in a context and the texts that take its places %1, %2...
// An argument is shown as it is (a number, a file name) unless it is a text to translate too.
struct Text {
  std::string source;
  const char* context = nullptr;  // null: shown as it is
  std::vector<Text> args;
  // A text whose words follow a number (%n): its count, which picks the form, "%n burst(s)"
  // reading "1 burst" and "2 bursts".
  std::optional<long long> count;

  Text() = default;
  // Shown as it is: a number, a name, a path.
  Text(std::string verbatim) : source(std::move(verbatim)) {}  // NOLINT: implicit on purpose
  Text(const char* context_, std::string source_, std::vector<Text> args_ = {})
      : source(std::move(source_)), context(context_), args(std::move(args_)) {}
  bool operator==(const Text&) const = default;
  // The text with one more argument, for the next of %1, %2...
  Text arg(Text argument) && {
    args.push_back(std::move(argument));
    return std::move(*this);
  }

  // The text in English, its source with the arguments put in.
  std::string english() const;
  bool empty() const { return source.empty() && args.empty(); }
};

// A text of the program's own, in `context` (always kTovan's "Tovan", written out so that the
// translation tools find the pair, as they find translate calls): phrase("Tovan", "Phase:
// %1").arg(n).
inline Text phrase(const char* context, const char* source) {
  return Text(context, source);
}
// A text of the program's own whose words follow `count`, which stands where %n does, its
// English written with "(s)" where a plural adds an "s": phrase("Tovan", "%n burst(s)", nullptr,
// n). The translation tools read the count as the fourth argument of a translate call, after its
// disambiguation, which the program's texts never need.
inline Text phrase(const char* context, const char* source, std::nullptr_t, long long count) {
  Text text(context, source);
  text.count = count;
  return text;
}

// The English form of a counted source for `count`: "(s)" dropped for one, an "s" for any
// other number, and the count in place of %n.
std::string englishForCount(const std::string& source, long long count);

// Puts args[0] where %1 stands, args[1] for %2, ... (up to %9); "%%" is not special.
std::string fillPlaces(const std::string& pattern, const std::vector<std::string>& args);

class Translator {
 public:
  virtual ~Translator() = default;
  // The translation of `source` in `context` in the current language; `source` itself when it
  // has none (English, and every text that is data).
  virtual std::string translate(const char* context, const std::string& source) const = 0;
  // The form of a counted source (its words following a number, %n) that the current language
  // uses for `count`, %n left in place; empty when it has none (English: the source's own
  // forms then serve).
  virtual std::string translateCount(const char* context, const std::string& source,
                                     long long count) const {
    (void)context, (void)source, (void)count;
    return {};
  }
  // Chooses the language by its code ("en", "es", "fr"); false, and no change, when the program
  // has no translation for it.
  virtual bool setLanguage(const std::string& code) = 0;
  virtual std::string language() const = 0;
  // The language of the person's desktop, as a code, "en" when the program does not speak it.
  virtual std::string systemLanguage() const = 0;

  // A composed text as it reads in the current language.
  std::string render(const Text& text) const;
};

// The languages the program speaks, by their codes, and each one's name in itself.
struct Language {
  const char* code;
  const char* name;
};
const std::vector<Language>& languages();

// English whatever the desktop speaks: the tests, and the texts' own source.
class EnglishOnly : public Translator {
 public:
  std::string translate(const char*, const std::string& source) const override { return source; }
  bool setLanguage(const std::string& code) override { return code == "en"; }
  std::string language() const override { return "en"; }
  std::string systemLanguage() const override { return "en"; }
};

}  // namespace tovan

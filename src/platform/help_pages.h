// The help's pages in another language. A page is cut into pieces a translator can take whole: the
// text of each heading, paragraph, list item and table cell (with its inline markup: bold, links,
// spans), and each picture's alt text. A piece's key is its text with its blanks made single and
// every number outside the markup written %1, %2..., so that a figure the build measures (the
// "How real is it?" page) leaves the key as it is, and a translation cannot change a figure: the
// numbers of the English page are put back into the translated text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovan {

// The context of the help's pieces for the translation tools.
inline constexpr const char* kHelpContext = "Help";

struct HelpPiece {
  std::size_t begin = 0;  // the piece's bytes in the page: [begin, end)
  std::size_t end = 0;
  std::string key;                   // its text, blanks single, numbers as %1, %2...
  std::vector<std::string> numbers;  // the numbers, in the order of the page
  bool quoted = false;               // a picture's alt text, which stands in quotes
};

// The pieces of `page` that hold words, in page order. The head's style sheet, the markup
// between blocks and pieces of figures alone (a table cell "0.35") are not pieces.
std::vector<HelpPiece> helpPieces(std::string_view page);

// Why `translation` cannot stand for the piece `key`, or "" when it can: a translation keeps the
// markup (the same tags, a picture's alt text aside) and every %n of the key, each once.
std::string helpMismatch(const std::string& key, const std::string& translation);

// `page` with each piece replaced by its translation, the piece's numbers put back. `translate`
// gives a key's translation, or the key itself when it has none; a translation that does not
// keep the key's markup and places (see helpMismatch) is not used, the English piece stays.
std::string translatedHelpPage(std::string_view page,
                               const std::function<std::string(const std::string&)>& translate);

}  // namespace tovan

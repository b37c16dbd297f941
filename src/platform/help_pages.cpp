#include "platform/help_pages.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tovan {
namespace {

// Tags that begin or end a block: the text between two of them is one piece. A picture and a line
// break end a piece too, so a picture's caption is a piece of its own.
constexpr std::array<std::string_view, 24> kBlockTags = {
    "html", "head", "body", "title", "meta", "style", "script", "h1", "h2", "h3", "h4",  "h5",
    "h6",   "p",    "li",   "ul",    "ol",   "table", "tr",     "td", "th", "br", "img", "div"};

bool isBlank(char c) {
  return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}
bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The end of the tag that begins at `at` (one past its '>'), quotes respected; the page's end
// when it is not closed.
std::size_t tagEnd(std::string_view page, std::size_t at) {
  char quote = 0;
  for (std::size_t i = at + 1; i < page.size(); ++i) {
    const char c = page[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return page.size();
}

// The tag's name in lower case, without the '/' of a closing tag.
std::string tagName(std::string_view tag) {
  std::size_t i = 1;
  if (i < tag.size() && tag[i] == '/') ++i;
  std::string name;
  for (; i < tag.size() && (isAsciiLetter(tag[i]) || isDigit(tag[i])); ++i)
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i])));
  return name;
}

// The length of the character entity ("&deg;", "&#8722;") at `at`, 0 when there is none.
std::size_t entityLength(std::string_view text, std::size_t at) {
  std::size_t i = at + 1;
  if (i < text.size() && text[i] == '#') ++i;
  const std::size_t first = i;
  while (i < text.size() && (isAsciiLetter(text[i]) || isDigit(text[i]))) ++i;
  if (i == first || i >= text.size() || text[i] != ';') return 0;
  return i + 1 - at;
}

// A number's length at `at`: digits, and a fraction when a digit follows the point; 0 when the
// digits are part of a word ("F1", "mnuVex1") or there are none.
std::size_t numberLength(std::string_view text, std::size_t at) {
  if (!isDigit(text[at])) return 0;
  if (at > 0) {
    const char before = text[at - 1];
    if (isAsciiLetter(before) || isDigit(before) || before == '_' || before == '.') return 0;
  }
  std::size_t i = at;
  while (i < text.size() && isDigit(text[i])) ++i;
  if (i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1])) {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
  }
  return i - at;
}

// Appends `text` to `out` with each run of blanks made one space.
void appendSingleBlanks(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (isBlank(c)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
}

// The piece of `page` in [begin, end), blanks at its ends left out; none when it holds no word.
bool makePiece(std::string_view page, std::size_t begin, std::size_t end, HelpPiece& piece) {
  while (begin < end && isBlank(page[begin])) ++begin;
  while (end > begin && isBlank(page[end - 1])) --end;
  const std::string_view text = page.substr(begin, end - begin);
  piece = HelpPiece{begin, end, {}, {}};
  bool words = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '<') {
      const std::size_t close = tagEnd(text, i);
      appendSingleBlanks(piece.key, text.substr(i, close - i));
      i = close;
    } else if (c == '&' && entityLength(text, i) > 0) {
      const std::size_t n = entityLength(text, i);
      piece.key.append(text.substr(i, n));
      i += n;
    } else if (const std::size_t n = numberLength(text, i); n > 0) {
      piece.numbers.emplace_back(text.substr(i, n));
      piece.key += '%' + std::to_string(piece.numbers.size());
      i += n;
    } else {
      words = words || isAsciiLetter(c);
      appendSingleBlanks(piece.key, text.substr(i, 1));
      ++i;
    }
  }
  return words;
}

// The tags of a piece, blanks made single, in sorted order.
std::vector<std::string> tagsOf(const std::string& text) {
  std::vector<std::string> tags;
  for (std::size_t i = text.find('<'); i != std::string::npos; i = text.find('<', i)) {
    const std::size_t close = tagEnd(text, i);
    std::string tag;
    appendSingleBlanks(tag, std::string_view(text).substr(i, close - i));
    tags.push_back(std::move(tag));
    i = close;
  }
  std::sort(tags.begin(), tags.end());
  return tags;
}

// The places %1, %2... a text names, in sorted order; a '%' followed by no digit is text.
std::vector<int> placesOf(const std::string& text) {
  std::vector<int> places;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%' || !isDigit(text[i + 1])) continue;
    int n = 0;
    std::size_t j = i + 1;
    for (; j < text.size() && isDigit(text[j]); ++j) n = n * 10 + (text[j] - '0');
    places.push_back(n);
    i = j - 1;
  }
  std::sort(places.begin(), places.end());
  return places;
}

std::string withNumbers(const std::string& text, const std::vector<std::string>& numbers) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && isDigit(text[i + 1])) {
      std::size_t n = 0;
      std::size_t j = i + 1;
      for (; j < text.size() && isDigit(text[j]); ++j) n = n * 10 + std::size_t(text[j] - '0');
      if (n >= 1 && n <= numbers.size()) {
        out += numbers[n - 1];
        i = j - 1;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::vector<HelpPiece> helpPieces(std::string_view page) {
  std::vector<HelpPiece> pieces;
  HelpPiece piece;
  std::size_t start = 0;
  for (std::size_t i = page.find('<'); i != std::string_view::npos; i = page.find('<', i)) {
    if (page.substr(i, 4) == "<!--") {
      const std::size_t close = page.find("-->", i);
      if (makePiece(page, start, i, piece)) pieces.push_back(piece);
      start = i = close == std::string_view::npos ? page.size() : close + 3;
      continue;
    }
    const std::size_t close = tagEnd(page, i);
    const std::string_view tag = page.substr(i, close - i);
    const std::string name = tagName(tag);
    // A doctype ends a piece as a block does.
    const bool block = (tag.size() > 1 && tag[1] == '!') ||
                       std::find(kBlockTags.begin(), kBlockTags.end(), name) != kBlockTags.end();
    if (!block) {
      i = close;
      continue;
    }
    if (makePiece(page, start, i, piece)) pieces.push_back(piece);
    start = i = close;
    const bool opening = tag.size() > 1 && tag[1] != '/';
    if (opening && (name == "style" || name == "script")) {
      // A style sheet is not text: the next piece begins after it.
      const std::size_t stop = page.find("</" + name, close);
      start = i = stop == std::string_view::npos ? page.size() : stop;
    } else if (name == "img") {
      const std::size_t alt = tag.find(" alt=\"");
      if (alt != std::string_view::npos) {
        const std::size_t from = i - tag.size() + alt + 6;
        const std::size_t to = page.find('"', from);
        if (to != std::string_view::npos && to < close && makePiece(page, from, to, piece)) {
          piece.quoted = true;
          pieces.push_back(piece);
        }
      }
    }
  }
  if (makePiece(page, start, page.size(), piece)) pieces.push_back(piece);
  return pieces;
}

std::string helpMismatch(const std::string& key, const std::string& translation) {
  if (translation.find_first_not_of(" \n\t\r") == std::string::npos) return "it is empty";
  if (tagsOf(key) != tagsOf(translation)) return "its markup differs from the English";
  if (placesOf(key) != placesOf(translation)) return "its %n places differ from the English";
  return {};
}

std::string translatedHelpPage(std::string_view page,
                               const std::function<std::string(const std::string&)>& translate) {
  std::string out;
  std::size_t copied = 0;
  for (const HelpPiece& piece : helpPieces(page)) {
    const std::string translation = translate(piece.key);
    if (translation == piece.key || !helpMismatch(piece.key, translation).empty()) continue;
    out.append(page.substr(copied, piece.begin - copied));
    std::string text = withNumbers(translation, piece.numbers);
    if (piece.quoted) {
      std::string escaped;
      for (const char c : text) escaped += c == '"' ? std::string("&quot;") : std::string(1, c);
      text = std::move(escaped);
    }
    out += text;
    copied = piece.end;
  }
  out.append(page.substr(copied));
  return out;
}

}  // namespace tovan

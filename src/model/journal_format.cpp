/*
 * Turns a list of journal events into history text and back, and formats single events for
 * printing. writeJournal puts the format line and the hash line first, then has eventLine build
 * one line per event out of KEY=VALUE words added by put. parseJournal goes the other way: it cuts
 * the text into lines, splits an event line with words and hands the list to readEvent, which
 * converts by key. Panels are kept as differences, so events have to be written and read in order
 * from the first. No state outlives a call.
 */
#include "model/journal_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace tovan {
namespace {

constexpr std::string_view kHashPrefix = "top fnv1a64 ";

// The shortest text that reads back to the same single.
std::string real(float v) {
  // std::to_chars writes no terminating zero, so the string is built from the range it returns.
  // The shortest form of a float fits well within 32 characters; realOf also reads the fallback
  // "nan", because strtof accepts it.
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

std::string hex(uint64_t v) {
  char buffer[24];
  // Zero padding keeps the width at 16 digits, so 0x1f becomes 000000000000001f. Both rngWords and
  // the check of the hash line count on that width.
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
  return buffer;
}

bool bare(std::string_view v) {
  // True for a value that words() can read back without quotes. An empty one needs them, because
  // words() refuses an '=' with nothing after it. An '=' inside the value needs none, since the
  // name ends at the first '='.
  return !v.empty() && v.find_first_of(" \"\\\t\r\n") == std::string_view::npos;
}

void put(std::string& line, std::string_view key, std::string_view value) {
  // The key goes in as it is, without quoting, so it must hold neither a blank nor an '='.
  line += ' ';
  line += key;
  line += '=';
  if (bare(value)) {
    line += value;
    return;
  }
  line += '"';
  for (char c : value) {
    if (c == '"' || c == '\\') line += '\\';
    // A raw newline would end the event line early, because parseJournal cuts the text at newlines
    // before it looks at quotes.
    if (c == '\n') {
      line += "\\n";
      continue;
    }
    line += c;
  }
  line += '"';
}

std::string halts(const std::vector<long long>& list) {
  if (list.empty()) return "none";
  std::string text;
  for (long long k : list) text += (text.empty() ? "" : ",") + std::to_string(k);
  return text;
}

// A panel field's value in `panel`, or null.
const std::string* panelValue(const std::vector<JournalParam>& panel, const std::string& name) {
  // The pointer reaches into `panel` and holds only while that vector is left unchanged.
  for (const JournalParam& p : panel)
    if (p.name == name) return &p.value;
  return nullptr;
}

// `before`: the panel of the event before, whose fields the line leaves out where they are the
// same (a line keeps what the panel changed).
std::string eventLine(const JournalEvent& e, const std::vector<JournalParam>& before) {
  std::string line = "event";
  put(line, "number", std::to_string(e.number));
  put(line, "run", std::to_string(e.run));
  put(line, "kind", e.kind);
  put(line, "auto", e.automatic ? "1" : "0");
  put(line, "layer", std::to_string(e.layer));
  for (const JournalParam& p : e.params) put(line, p.name, p.value);
  for (const JournalParam& p : e.panel) {
    // A field that `before` lacks is written as well, so the first event, which gets an empty
    // list, carries its whole panel.
    const std::string* was = panelValue(before, p.name);
    if (!was || *was != p.value) put(line, "panel." + p.name, p.value);
  }
  put(line, "speed", e.speed);
  put(line, "speedfactor", real(e.speedFactor));
  put(line, "gravity", e.gravity);
  put(line, "g", real(e.gravityValue));
  put(line, "static", e.staticEruption ? "1" : "0");
  put(line, "speedcal", real(e.speedCal));
  // Only an exercise's history narrows the cycle; every other line stays as it always was.
  if (e.autoKinds != kAllAutoKinds) put(line, "autokinds", std::to_string(e.autoKinds));
  if (!e.autoTectonics) put(line, "autotectonics", "0");
  const JournalInputs& in = e.inputs;
  put(line, "st.ventX", std::to_string(in.ventX));
  put(line, "st.ventKm", real(in.ventKm));
  put(line, "st.strength", real(in.strength));
  put(line, "st.heimCoef", real(in.heimCoef));
  put(line, "st.windSpeed", real(in.windSpeed));
  put(line, "st.nPart", std::to_string(in.nPart));
  put(line, "st.scarpBaseX", std::to_string(in.scarpBaseX));
  put(line, "st.caldStage", std::to_string(in.caldStage));
  put(line, "st.eruptKind", std::to_string(in.eruptKind));
  put(line, "st.lastKind", std::to_string(in.lastKind));
  std::string words;
  // Joined with ':' in array order, the layout rngWords takes apart by position.
  for (uint64_t w : e.rng.words) words += (words.empty() ? "" : ":") + hex(w);
  put(line, "rng", words);
  put(line, "reseeds", std::to_string(e.rng.reseeds));
  put(line, "seeded", e.rng.seeded ? "1" : "0");
  put(line, "bursts", std::to_string(e.bursts));
  put(line, "cycles", std::to_string(e.cycles));
  put(line, "yields", std::to_string(e.yields));
  put(line, "halt", halts(e.halts));
  if (e.skipped) put(line, "skipped", "1");
  return line;
}

// The KEY=VALUE words of an event line after "event"; nullopt when a word is not one.
std::optional<std::vector<JournalParam>> words(std::string_view line) {
  std::vector<JournalParam> list;
  // `i` stands at the start of a word or on a blank between words whenever the loop comes round,
  // so several blanks in a row do no harm.
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t eq = line.find('=', i);
    if (eq == std::string_view::npos || eq == i) return std::nullopt;
    JournalParam word{std::string(line.substr(i, eq - i)), ""};
    // The search for '=' can run across a blank: "foo bar=1" gives the name "foo bar", which means
    // that "foo" had no value, and the line is refused.
    if (word.name.find(' ') != std::string::npos) return std::nullopt;
    i = eq + 1;
    if (i < line.size() && line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          if (i >= line.size()) return std::nullopt;
          const char next = line[i++];
          // Undoes put: \n becomes a newline, and any other escaped character stands for itself,
          // which covers \" and \\.
          word.value += next == 'n' ? '\n' : next;
          continue;
        }
        word.value += c;
      }
      // A quoted value must be closed and be followed by a blank or the end of the line, so
      // kind="a"b is refused.
      if (!closed || (i < line.size() && line[i] != ' ')) return std::nullopt;
    } else {
      // npos is the largest size_t, so std::min turns "no blank found" into the end of the line.
      const std::size_t end = std::min(line.find(' ', i), line.size());
      word.value = std::string(line.substr(i, end - i));
      if (word.value.empty()) return std::nullopt;
      i = end;
    }
    list.push_back(std::move(word));
  }
  return list;
}

template <class Int>
bool whole(const std::string& text, Int& out) {
  // The whole text must be used up: "12x" stops at the x and is refused, as are an empty text and
  // a number too large for Int. `out` may already be changed on a refusal, which does no harm here
  // because parseJournal drops the event.
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

bool realOf(const std::string& text, float& out) {
  // Without this test an empty text would pass, since strtof would stop at its start, which is
  // also its end.
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

bool flag(const std::string& text, bool& out) {
  if (text != "0" && text != "1") return false;
  out = text == "1";
  return true;
}

bool rngWords(const std::string& text, Random::State& state) {
  // Four words of 16 digits and three colons make 67 characters. Word k starts at k * 17, so at 0,
  // 17, 34 and 51, with the colons at 16, 33 and 50.
  if (text.size() != 4 * 16 + 3) return false;
  for (std::size_t k = 0; k < 4; ++k) {
    const std::size_t at = k * 17;
    if (k > 0 && text[at - 1] != ':') return false;
    const char* begin = text.data() + at;
    auto [p, ec] = std::from_chars(begin, begin + 16, state.words[k], 16);
    if (ec != std::errc() || p != begin + 16) return false;
  }
  return true;
}

bool haltList(const std::string& text, std::vector<long long>& out) {
  out.clear();
  if (text == "none") return true;
  std::size_t i = 0;
  // The `<=` gives a trailing comma an empty last piece, which whole() refuses. "3,7" yields 3,
  // then 7, and ends with i at 4; "3," comes round once more with i at 2 and fails there.
  while (i <= text.size()) {
    const std::size_t comma = std::min(text.find(',', i), text.size());
    long long k = 0;
    if (!whole(text.substr(i, comma - i), k) || k < 0) return false;
    out.push_back(k);
    i = comma + 1;
  }
  return !out.empty();
}

bool isParamName(const std::string& name) {
  const auto& names = paramNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

void setPanel(std::vector<JournalParam>& panel, const std::string& name, const std::string& v) {
  // Replacing in place keeps one entry per name and the order of the fields.
  for (JournalParam& p : panel)
    if (p.name == name) {
      p.value = v;
      return;
    }
  panel.push_back({name, v});
}

// One event from its words, its panel as the event before left it unless the words say
// otherwise; the key that is wrong, or empty.
std::string readEvent(const std::vector<JournalParam>& list, JournalEvent& e) {
  // Applies the words in their order; a key that is absent leaves `e` as the caller passed it. The
  // empty return can mean success because words() never lets an empty name through. A name listed
  // by paramNames is taken as a parameter ahead of the keys tested after it.
  for (const JournalParam& w : list) {
    const std::string& k = w.name;
    const std::string& v = w.value;
    JournalInputs& in = e.inputs;
    bool ok = true;
    if (k == "number")
      ok = whole(v, e.number);
    else if (k == "run")
      ok = whole(v, e.run);
    else if (k == "kind")
      e.kind = v;
    else if (k == "auto")
      ok = flag(v, e.automatic);
    else if (k == "layer")
      ok = whole(v, e.layer);
    else if (isParamName(k))
      e.params.push_back(w);
    else if (k.starts_with("panel.") && k.size() > 6)
      setPanel(e.panel, k.substr(6), v);
    else if (k == "speed")
      e.speed = v;
    else if (k == "speedfactor")
      ok = realOf(v, e.speedFactor);
    else if (k == "gravity")
      e.gravity = v;
    else if (k == "g")
      ok = realOf(v, e.gravityValue);
    else if (k == "static")
      ok = flag(v, e.staticEruption);
    else if (k == "speedcal")
      ok = realOf(v, e.speedCal);
    else if (k == "autokinds") {
      // Read into a signed local first, so that a zero or negative number, or a bit outside
      // kAllAutoKinds, is refused before the mask in `e` is touched.
      int kinds = 0;
      ok = whole(v, kinds) && kinds > 0 && (static_cast<unsigned>(kinds) & ~kAllAutoKinds) == 0;
      if (ok) e.autoKinds = static_cast<unsigned>(kinds);
    } else if (k == "autotectonics")
      ok = flag(v, e.autoTectonics);
    else if (k == "st.ventX")
      ok = whole(v, in.ventX);
    else if (k == "st.ventKm")
      ok = realOf(v, in.ventKm);
    else if (k == "st.strength")
      ok = realOf(v, in.strength);
    else if (k == "st.heimCoef")
      ok = realOf(v, in.heimCoef);
    else if (k == "st.windSpeed")
      ok = realOf(v, in.windSpeed);
    else if (k == "st.nPart")
      ok = whole(v, in.nPart);
    else if (k == "st.scarpBaseX")
      ok = whole(v, in.scarpBaseX);
    else if (k == "st.caldStage")
      ok = whole(v, in.caldStage);
    else if (k == "st.eruptKind")
      ok = whole(v, in.eruptKind);
    else if (k == "st.lastKind")
      ok = whole(v, in.lastKind);
    else if (k == "rng")
      ok = rngWords(v, e.rng);
    else if (k == "reseeds")
      ok = whole(v, e.rng.reseeds);
    else if (k == "seeded")
      ok = flag(v, e.rng.seeded);
    else if (k == "bursts")
      ok = whole(v, e.bursts);
    else if (k == "cycles")
      ok = whole(v, e.cycles);
    else if (k == "yields")
      ok = whole(v, e.yields);
    else if (k == "halt")
      ok = haltList(v, e.halts);
    else if (k == "skipped")
      ok = flag(v, e.skipped);
    else
      ok = false;
    if (!ok) return k;
  }
  return "";
}

}  // namespace

std::string historyPathOf(const std::string& topoPath) {
  return topoPath + ".history";
}

std::string contentHash(std::string_view bytes) {
  // The standard 64-bit FNV offset basis, which is also the hash of empty input. The bytes are
  // taken as unsigned char because a negative char would be sign-extended and flip the upper bits
  // of `h`.
  uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return hex(h);
}

std::string writeJournal(const std::vector<JournalEvent>& events, const std::string& topHash) {
  std::string text = std::string(kHistoryHeader) + "\n";
  text += std::string(kHashPrefix) + topHash + "\n";
  // A named empty list gives both arms of the conditional below the same type, so eventLine gets a
  // reference and no panel is copied.
  const std::vector<JournalParam> none;
  for (std::size_t i = 0; i < events.size(); ++i)
    text += eventLine(events[i], i == 0 ? none : events[i - 1].panel) + "\n";
  return text;
}

JournalParse parseJournal(std::string_view text) {
  JournalParse result;
  int lineNo = 0;
  std::size_t i = 0;
  // Ends the reading: the events read so far are dropped, and `error` is the English form of
  // `said`. `result` is moved out, so a call must be followed by a return at once.
  auto refuse = [&result, &lineNo](Text what) {
    result.events.clear();
    result.said = phrase("Tovan", "line %1: %2").arg(std::to_string(lineNo)).arg(std::move(what));
    result.error = result.said.english();
    return std::move(result);
  };
  while (i < text.size()) {
    const std::size_t end = std::min(text.find('\n', i), text.size());
    std::string_view line = text.substr(i, end - i);
    i = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNo == 1) {
      if (line != kHistoryHeader)
        return refuse(phrase("Tovan", "not a Tovan history of this version"));
      continue;
    }
    if (lineNo == 2) {
      // The prefix has 12 characters, its last a blank, so the line must be exactly 28 long.
      if (!line.starts_with(kHashPrefix) || line.size() != kHashPrefix.size() + 16)
        return refuse(phrase("Tovan", "no hash of the topographic file"));
      result.topHash = std::string(line.substr(kHashPrefix.size()));
      continue;
    }
    if (line.empty()) continue;
    if (!line.starts_with("event ")) return refuse(phrase("Tovan", "not an event"));
    const auto list = words(line.substr(6));
    if (!list) return refuse(phrase("Tovan", "a word that is not KEY=VALUE"));
    JournalEvent e;
    // The counterpart of the differences eventLine writes: the panel before has to be in place
    // before readEvent lays the changed fields over it.
    if (!result.events.empty()) e.panel = result.events.back().panel;
    if (const std::string bad = readEvent(*list, e); !bad.empty())
      return refuse(phrase("Tovan", "a wrong value of %1").arg(bad));
    // Numbers run from 1 without gaps: with two events read, the next must be number 3.
    if (e.number != static_cast<int>(result.events.size()) + 1)
      return refuse(phrase("Tovan", "events out of order"));
    result.events.push_back(std::move(e));
  }
  // Empty text leaves lineNo at 0 and a lone format line leaves it at 1. Two good lines without
  // events are a valid, empty history.
  if (lineNo < 2) return refuse(phrase("Tovan", "cut short"));
  return result;
}

std::string historyLine(const JournalEvent& e) {
  std::string line = std::to_string(e.number) + "," + e.kind + "," + std::to_string(e.layer) + ",";
  // Such an event has no parameters to show; the line still ends with the comma of its empty last
  // field.
  if (e.kind.starts_with("Opened ")) return line;
  std::string params;
  auto add = [&params](const std::string& name, const std::string& value) {
    params += (params.empty() ? "" : " ") + name + "=" + value;
  };
  for (const JournalParam& p : e.params) add(p.name, p.value);
  add("speed", e.speed);
  add("gravity", e.gravity);
  add("static", e.staticEruption ? "1" : "0");
  if (e.kind == "Erosion")
    add("cycles", std::to_string(e.cycles));
  else
    add("bursts", std::to_string(e.bursts));
  // Only the first halt is printed here, while eventLine writes the full list.
  add("halt", e.halts.empty() ? "none" : std::to_string(e.halts.front()));
  if (e.skipped) add("skipped", "1");
  return line + params;
}

}  // namespace tovan

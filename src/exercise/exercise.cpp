/*
 * Converts exercise settings to text and back, and brings them into range. Kind names, kind lists
 * and the file all rest on the one list in exerciseKinds(), whose order decides how a set of kinds
 * comes out, whatever order it came in. Reading is strict: the first bad name or value ends it
 * with a message for the user. clampedSettings repairs instead and never fails.
 */
#include "exercise/exercise.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include "model/journal.h"
#include "model/kind_table.h"

namespace tovan {
namespace {

constexpr const char* kFileHeader = "Tovan exercise 1";

// Both sides of a comparison must pass through here: "&Basaltic Lava" and "basalticLAVA" both
// become "basalticlava". The cast to unsigned char is needed because std::tolower is undefined for
// negative char values.
std::string squeezed(const std::string& name) {
  std::string out;
  for (char c : name)
    if (c != ' ' && c != '\t' && c != '&')
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The whole text must be the number: "20" gives 20, while "20x", " 20", "+20", an empty text or a
// number too large for long long give nothing.
std::optional<long long> wholeNumber(const std::string& text) {
  long long n = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, n);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return n;
}

}  // namespace

const std::vector<EruptionKind>& exerciseKinds() {
  static const std::vector<EruptionKind> kinds{
      EruptionKind::PyroclasticFlow, EruptionKind::Strombolian, EruptionKind::BasalticLava,
      EruptionKind::SilicicDome, EruptionKind::Plinian};
  return kinds;
}

std::string exerciseKindName(EruptionKind kind) {
  return menuName(kindRow(kind));
}

std::optional<EruptionKind> exerciseKindNamed(const std::string& name) {
  for (EruptionKind kind : exerciseKinds())
    if (squeezed(exerciseKindName(kind)) == squeezed(name)) return kind;
  return std::nullopt;
}

std::string exerciseKindList(const std::vector<EruptionKind>& kinds) {
  std::string out;
  for (EruptionKind kind : kinds) out += (out.empty() ? "" : "+") + exerciseKindName(kind);
  return out;
}

std::optional<std::vector<EruptionKind>> exerciseKindsOf(const std::string& list, Text* error) {
  std::vector<EruptionKind> chosen;
  std::istringstream in(list);
  std::string name;
  // An empty list yields no name at all and ends in the "at least one kind" error below. A
  // trailing + adds no empty name, but "A++B" has one in the middle and is refused.
  while (std::getline(in, name, '+')) {
    const auto kind = exerciseKindNamed(name);
    if (!kind) {
      if (error) *error = phrase("Tovan", "'%1' is not a kind the automatic cycle runs").arg(name);
      return std::nullopt;
    }
    chosen.push_back(*kind);
  }
  // Walking the fixed list instead of `chosen` sorts the kinds and drops repeats in one pass:
  // "Plinian+Basaltic Lava+Plinian" gives Basaltic Lava, then Plinian.
  std::vector<EruptionKind> kinds;
  for (EruptionKind kind : exerciseKinds())
    if (std::find(chosen.begin(), chosen.end(), kind) != chosen.end()) kinds.push_back(kind);
  if (kinds.empty()) {
    if (error) *error = phrase("Tovan", "an exercise needs at least one kind");
    return std::nullopt;
  }
  return kinds;
}

ExerciseSettings clampedSettings(ExerciseSettings s) {
  s.turns = std::clamp(s.turns, kExerciseMinTurns, kExerciseMaxTurns);
  s.cores = std::clamp(s.cores, kExerciseMinCores, kExerciseMaxCores);
  std::vector<EruptionKind> kinds;
  for (EruptionKind kind : exerciseKinds())
    if (std::find(s.kinds.begin(), s.kinds.end(), kind) != s.kinds.end()) kinds.push_back(kind);
  // No usable kind means all of them here, where exerciseKindsOf reports an error.
  s.kinds = kinds.empty() ? exerciseKinds() : kinds;
  return s;
}

// The names and words written here are those parseExerciseFile compares with, so the two must
// change together.
std::string exerciseFileText(const ExerciseSettings& s) {
  std::ostringstream out;
  out << kFileHeader << "\n"
      << "seed=" << s.seed << "\n"
      << "turns=" << s.turns << "\n"
      << "level=" << (s.level == ExerciseLevel::Boreholes ? "boreholes" : "section") << "\n"
      << "cores=" << s.cores << "\n"
      << "kinds=" << exerciseKindList(s.kinds) << "\n"
      << "tectonics=" << (s.tectonics ? "on" : "off") << "\n";
  return out.str();
}

std::optional<ExerciseSettings> parseExerciseFile(const std::string& text, Text* error) {
  auto fail = [error](Text what) -> std::optional<ExerciseSettings> {
    if (error) *error = what;
    return std::nullopt;
  };
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line)) return fail(phrase("Tovan", "the file is empty"));
  // std::getline leaves the carriage return of a CRLF file on the line, which would spoil the
  // comparison with the header and the values further down.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line != kFileHeader)
    return fail(phrase("Tovan", "it is not a Tovan exercise (its first line)"));
  ExerciseSettings s;
  bool seen[6] = {};
  int lineNo = 1;
  while (std::getline(in, line)) {
    // Blank lines count too, so the number in a message is the one a text editor shows; the line
    // after the header is 2.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // What is wrong with the line, after its number.
    const auto where = [lineNo](Text what) {
      return phrase("Tovan", "line %1: %2").arg(std::to_string(lineNo)).arg(std::move(what));
    };
    const size_t eq = line.find('=');
    if (eq == std::string::npos)
      return fail(where(phrase("Tovan", "'%1' is not name=value").arg(line)));
    const std::string name = line.substr(0, eq), value = line.substr(eq + 1);
    const auto number = wholeNumber(value);
    if (name == "seed") {
      // The seed is parsed apart from `number` because the upper half of uint64_t does not fit in
      // long long. Parsing as unsigned also refuses a minus sign.
      uint64_t seed = 0;
      const auto [stop, e] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (value.empty() || e != std::errc() || stop != value.data() + value.size())
        return fail(where(phrase("Tovan", "the seed is not a whole number")));
      s.seed = seed;
      seen[0] = true;
    } else if (name == "turns") {
      // The range is tested on the long long, before the cast to int could change the value. The
      // message spells the limits out, so it must follow the constants.
      if (!number || *number < kExerciseMinTurns || *number > kExerciseMaxTurns)
        return fail(where(phrase("Tovan", "turns must be 8 to 40")));
      s.turns = static_cast<int>(*number);
      seen[1] = true;
    } else if (name == "level") {
      if (value != "section" && value != "boreholes")
        return fail(where(phrase("Tovan", "the level is 'section' or 'boreholes'")));
      s.level = value == "boreholes" ? ExerciseLevel::Boreholes : ExerciseLevel::Section;
      seen[2] = true;
    } else if (name == "cores") {
      if (!number || *number < kExerciseMinCores || *number > kExerciseMaxCores)
        return fail(where(phrase("Tovan", "cores must be 3 to 12")));
      s.cores = static_cast<int>(*number);
      seen[3] = true;
    } else if (name == "kinds") {
      Text why;
      const auto kinds = exerciseKindsOf(value, &why);
      if (!kinds) return fail(where(std::move(why)));
      s.kinds = *kinds;
      seen[4] = true;
    } else if (name == "tectonics") {
      if (value != "on" && value != "off")
        return fail(where(phrase("Tovan", "tectonics is 'on' or 'off'")));
      s.tectonics = value == "on";
      seen[5] = true;
    }  // a name of a later version is passed over
  }
  // Only seed and turns are required; another setting that is absent keeps its default from
  // ExerciseSettings. If a name comes twice, the later line wins.
  if (!seen[0] || !seen[1]) return fail(phrase("Tovan", "the file has no seed or no turns"));
  return s;
}

}  // namespace tovan

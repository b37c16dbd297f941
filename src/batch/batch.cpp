#include "batch/batch.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <istream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "auto/auto_cycle.h"
#include "batch/batch_services.h"
#include "control/export_picture.h"
#include "control/journal_recorder.h"
#include "control/recording.h"
#include "control/replay.h"
#include "control/unsaved_work.h"
#include "exercise/session.h"
#include "model/core_sample.h"
#include "model/invariants.h"
#include "model/journal_format.h"
#include "model/measures.h"
#include "model/program.h"
#include "model/record_fields.h"
#include "model/reset.h"
#include "options/help.h"
#include "options/language.h"
#include "platform/numbers.h"
#include "shell/shell.h"

namespace tovan {
namespace {

bool blank(char c) {
  return c == ' ' || c == '\t';
}

// The line without its comment: a "#" that begins a word begins one, except inside a
// double-quoted word. The blanks before it go with the comment.
std::string withoutComment(const std::string& line) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i >= line.size()) break;
    if (line[i] == '#') {
      while (i > 0 && blank(line[i - 1])) --i;
      return line.substr(0, i);
    }
    if (line[i] == '"') {
      const size_t close = line.find('"', i + 1);
      i = close == std::string::npos ? line.size() : close + 1;
    } else {
      while (i < line.size() && !blank(line[i])) ++i;
    }
  }
  return line;
}

// Splits a line into words; a word may be a double-quoted string.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    if (line[i] == '"') {
      const size_t close = line.find('"', i + 1);
      const size_t end = close == std::string::npos ? line.size() : close;
      out.push_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
      out.push_back(line.substr(i, j - i));
      i = j;
    }
  }
  return out;
}

// The rest of the line after `count` words: the text of a `type` action, unquoted if quoted.
std::string restAfterWords(const std::string& line, int count) {
  size_t i = 0;
  for (int w = 0; w < count; ++w) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
  }
  if (i < line.size()) ++i;  // the one blank that separates the text
  std::string rest = line.substr(std::min(i, line.size()));
  const size_t first = rest.find_first_not_of(" \t");
  if (first != std::string::npos && rest[first] == '"') {
    const size_t close = rest.rfind('"');
    if (close > first) return rest.substr(first + 1, close - first - 1);
  }
  return rest;
}

// A whole number from 0 to `max` in decimal digits alone (no sign, point, exponent or blank), or
// nothing: a script's counts are never guessed from what they start with.
std::optional<uint64_t> wholeNumber(const std::string& text, uint64_t max) {
  uint64_t n = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, n);
  if (text.empty() || error != std::errc() || stop != end || n > max) return std::nullopt;
  return n;
}

// A finite decimal number that is the whole word ("12.8", "-1", "2e1"), or nothing: "12.8km" is
// not read as 12.8.
std::optional<double> decimalNumber(const std::string& text) {
  const char* first = text.data();
  const char* end = text.data() + text.size();
  if (first != end && *first == '+' && first + 1 != end && first[1] != '-') ++first;
  double v = 0;
  const auto [stop, error] = std::from_chars(first, end, v, std::chars_format::general);
  if (first == end || error != std::errc() || stop != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// SIDE,POINTS,HALF_DISTANCE_KM,R2; a side with fewer than two points has no fit to give.
std::string thinningLine(const std::string& side, const ThinningSide& t) {
  if (!t.fit) return side + ",0,,";
  const ThinningFit& fit = *t.fit;
  return side + "," + std::to_string(t.points.size()) + "," +
         (fit.halfDistanceKm ? formatFixed(*fit.halfDistanceKm, 2) : "") + "," +
         (fit.r2 ? formatFixed(*fit.r2, 3) : "");
}

// SOURCE_KM,SOURCE_M,HEIM,REACH_KM,DEPOSIT_END_KM,DEPOSIT_HL; the last two empty when the run
// laid nothing.
std::string energyLineText(const EnergyLine& e) {
  auto km = [](int column) { return formatFixed(columnsToKm(static_cast<float>(column)), 2); };
  return km(e.sourceColumn) + "," + formatFixed(unitsToMetres(e.sourceElevation), 0) + "," +
         formatFixed(e.heim, 2) + "," + km(e.reachColumn) + "," +
         (e.depositEnd ? km(e.depositEnd) : "") + "," +
         (e.depositHL ? formatFixed(*e.depositHL, 3) : "");
}

std::string wholeNumberWanted(const std::string& what, uint64_t max, const std::string& text) {
  return what + " needs a whole number from 0 to " + std::to_string(max) + ", not '" + text + "'";
}

// The text of the panels inside `window`, in the window's order: each line of a caption trimmed
// of its blanks, blank lines left out.
std::vector<std::string> panelLines(const Control& window) {
  std::vector<std::string> lines;
  for (const Control* c : window.children()) {
    if (c->kind() == Kind::Panel) {
      std::istringstream caption(c->caption());
      std::string line;
      while (std::getline(caption, line)) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        lines.push_back(line.substr(first, line.find_last_not_of(" \t") - first + 1));
      }
    }
    for (std::string& line : panelLines(*c)) lines.push_back(std::move(line));
  }
  return lines;
}

double secondsSinceMidnightNow() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

}  // namespace

struct BatchSession::Impl {
  Impl(std::ostream& o, std::ostream& e, BatchHooks h, std::string folder, bool soundOutput)
      : out(o),
        err(e),
        hooks(std::move(h)),
        clock(secondsSinceMidnightNow()),
        sound(soundOutput),
        messages(o) {
    process.folder = std::move(folder);
    Services sv = servicesOf(*this);
    sv.help = hooks.help;
    sv.pictures = hooks.pictures;
    sv.texts = hooks.texts;
    program = std::make_unique<Program>(sv);
    connectHandlers(*program);
    // The splash is clicked away at the first chance; the window then stands after start-up.
    pump.onYield = [this] { program->form.Introduction.setVisible(false); };
    startUp(*program);
    pump.onYield = nullptr;
    program->st.speedCal = 100;
    program->layerOpened = [this] { verifyOpenedLayer(); };
    exercise = std::make_unique<ExerciseSession>(*program);
    exercise->connect({});
  }

  // Prints what is wrong with the record, layers 1 to `layers` stored, or nothing when `quiet`
  // and all holds; false when something is wrong.
  bool verify(int layers, const std::string& where, bool quiet) {
    const std::vector<std::string> faults = recordFaults(program->st, layers);
    if (faults.empty() && !quiet) out << "verify: ok\n";
    for (const std::string& fault : faults) out << "verify: " << where << fault << "\n";
    if (!faults.empty()) unsound = true;
    return faults.empty();
  }

  // With "verify phases": as each layer opens, the record is verified up to the layer below it,
  // as the end of its phase stored it. Phases are verified until the first one that fails.
  void verifyOpenedLayer() {
    const int phase = program->st.curPhase;
    if (verifyingPhases && !verify(phase - 1, "layer " + std::to_string(phase) + " opened: ", true))
      verifyingPhases = false;
  }

  bool verifyingPhases = false;
  // Some verification failed: the script ends with status 2.
  bool unsound = false;

  bool fail(int lineNo, const std::string& what) {
    err << "tovan-batch: line " << lineNo << ": " << what << "\n";
    return false;
  }

  // A control a person can use, or a reason it cannot: prints "disabled: NAME" when so.
  Control* usable(const std::string& name, int lineNo, bool& ok) {
    Control* c = program->form.find(name);
    ok = c != nullptr;
    if (!c) {
      fail(lineNo, "unknown control '" + name + "'");
      return nullptr;
    }
    if (!c->reachable()) {
      out << "disabled: " << name << "\n";
      return nullptr;
    }
    return c;
  }

  std::optional<std::string> value(const std::string& name) {
    if (name == "soundPlaying") return std::string(sound.looping() ? "1" : "0");
    if (auto v = recordValue(program->st, name)) return v;
    if (const Control* c = program->form.find(name)) return shownText(*c);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    Control* c = program->form.find(name.substr(0, dot));
    if (!c) return std::nullopt;
    const std::string prop = name.substr(dot + 1);
    auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    if (prop == "caption") return shownCaption(*c, program->texts());
    if (prop == "text") return c->text();
    if (prop == "enabled") return flag(c->enabled());
    if (prop == "visible") return flag(c->visible());
    if (prop == "checked") return flag(c->checked());
    if (prop == "default") return flag(c->isDefault());
    if (prop == "color") return std::to_string(c->color());
    if (prop == "reachable") return flag(c->reachable());
    return std::nullopt;
  }

  // A line of the script as its verb takes it.
  struct Line {
    std::string text;                // without its comment
    std::vector<std::string> words;  // the verb first; a double-quoted word without its quotes
    int number = 0;
  };

  // A verb of the script: the words it takes and what it does, as --help lists them, and the
  // member that runs it. With fewer than `least` words after it, the line's error is that it
  // needs more arguments; a verb with a form of its own checks its words itself.
  struct Verb {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    size_t least;
    bool (Impl::*run)(const Line&);
  };
  static const Verb kVerbs[];
  static const Verb* findVerb(std::string_view name);

  bool runLine(const std::string& raw, int lineNo) {
    std::string text = raw;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    Line line{withoutComment(text), {}, lineNo};
    line.words = words(line.text);
    if (line.words.empty()) return true;
    const std::string& action = line.words[0];
    const Verb* verb = findVerb(action);
    if (!verb) return fail(lineNo, "unknown action '" + action + "'");
    if (line.words.size() < verb->least + 1)
      return fail(lineNo, "'" + action + "' needs more arguments");
    // A view of the past only reads: what would change the section waits for 'goto now'.
    static const std::string_view kChanging[] = {"erupt", "rerun", "save", "undo",
                                                 "redo",  "new",   "open", "switches"};
    if (historyView.viewing() &&
        std::find(std::begin(kChanging), std::end(kChanging), action) != std::end(kChanging))
      return fail(lineNo, "viewing event " + std::to_string(historyView.event()) + ": '" + action +
                              "' needs 'goto now' first");
    exercise->leaveIfGone();
    if (exercise->open() && hiddenByExercise(line)) {
      out << "disabled: " << action << "\n";
      return true;
    }
    return (this->*verb->run)(line);
  }

  // While an exercise is open nothing tells a layer's number, the phase count or the history.
  bool hiddenByExercise(const Line& line) const {
    static const std::string_view kHidden[] = {"history",  "goto", "rerun",
                                               "timeview", "core", "save"};
    const std::string& action = line.words[0];
    if (std::find(std::begin(kHidden), std::end(kHidden), action) != std::end(kHidden)) return true;
    if (action != "print" && action != "watch") return false;
    static const std::string_view kLayerMembers[] = {"curPhase", "layerTop", "ventCol", "ventElev",
                                                     "layerColor"};
    for (size_t i = 1; i < line.words.size(); ++i)
      for (std::string_view member : kLayerMembers)
        if (line.words[i].rfind(member, 0) == 0) return true;
    return false;
  }

  // "exercise SEED TURNS [section|boreholes N] [kinds=LIST] [tectonics=on|off]", or "exercise
  // open FILE" and "exercise save FILE" for the exercise file.
  bool openExercise(const Line& line) {
    const std::vector<std::string>& w = line.words;
    if (w[1] == "open" || w[1] == "save") {
      if (w.size() != 3) return fail(line.number, "use 'exercise " + w[1] + " FILE'");
      if (w[1] == "save" && !exercise->present()) return fail(line.number, "no exercise is open");
      const Text error = w[1] == "open" ? exercise->openFrom(w[2]) : exercise->saveTo(w[2]);
      if (!error.empty())
        return fail(line.number, "cannot " + w[1] + " " + w[2] + ": " + error.english());
      return true;
    }
    const std::string usage =
        "use 'exercise SEED TURNS [section|boreholes N] [kinds=LIST] [tectonics=on|off]'";
    ExerciseSettings s;
    const auto seed = wholeNumber(w[1], std::numeric_limits<uint64_t>::max());
    const auto turns = w.size() > 2 ? wholeNumber(w[2], kExerciseMaxTurns) : std::nullopt;
    if (!seed) return fail(line.number, usage);
    if (!turns || *turns < kExerciseMinTurns)
      return fail(line.number, "an exercise has 8 to 40 turns, not '" +
                                   (w.size() > 2 ? w[2] : std::string()) + "'");
    s.seed = *seed;
    s.turns = static_cast<int>(*turns);
    for (size_t i = 3; i < w.size(); ++i) {
      if (w[i] == "section") {
        s.level = ExerciseLevel::Section;
      } else if (w[i] == "boreholes") {
        const auto n = i + 1 < w.size() ? wholeNumber(w[i + 1], kExerciseMaxCores) : std::nullopt;
        if (!n || *n < kExerciseMinCores)
          return fail(line.number, "'boreholes' needs a number of cores from 3 to 12");
        s.level = ExerciseLevel::Boreholes;
        s.cores = static_cast<int>(*n);
        ++i;
      } else if (w[i].rfind("kinds=", 0) == 0) {
        Text error;
        const auto kinds = exerciseKindsOf(w[i].substr(6), &error);
        if (!kinds) return fail(line.number, error.english());
        s.kinds = *kinds;
      } else if (w[i] == "tectonics=on" || w[i] == "tectonics=off") {
        s.tectonics = w[i] == "tectonics=on";
      } else {
        return fail(line.number, usage);
      }
    }
    if (!exercise->present() && !settleUnsavedWork(*program)) return true;
    exercise->start(s);
    return true;
  }

  bool exerciseOpen(const Line& line) {
    if (exercise->present()) return true;
    return fail(line.number, "no exercise is open: use 'exercise SEED TURNS' first");
  }

  // Where a unit's letter is drawn, as the section or the drilled cores show it.
  static std::string kmText(int column) { return formatFixed(column / 50.0, 2); }

  bool printUnits(const Line& line) {
    if (!exerciseOpen(line)) return false;
    const SimState& st = program->st;
    for (int i : exercise->listed()) {
      const ExerciseUnit& u = exercise->units()[static_cast<size_t>(i)];
      UnitPlace place = u.places.front();
      if (exercise->open() && exercise->settings().level == ExerciseLevel::Boreholes)
        for (int d : exercise->drilled()) {
          if (u.type == UnitType::Fault) {
            if (std::abs(d - u.trace) > kFaultMeetColumns) continue;
            place.column = d;
            break;
          }
          bool met = false;
          for (const CoreBand& b : drillCore(st, d))
            if (b.layer == u.layer && !b.bottomless()) {
              place = {d, (b.top + b.bottom) / 2};
              met = true;
              break;
            }
          if (met) break;
        }
      out << "unit: " << u.label << "," << u.kind << "," << kmText(place.column) << ","
          << metresText(tenthsOfMetre(place.elevation)) << "\n";
    }
    return true;
  }

  bool drillAt(const Line& line) {
    const std::vector<std::string>& w = line.words;
    if (!exerciseOpen(line)) return false;
    if (w.size() != 2) return fail(line.number, "use 'drill X', X the distance in km");
    const auto km = decimalNumber(w[1]);
    if (!km) return fail(line.number, "'drill' needs a distance in km, not '" + w[1] + "'");
    const int column = columnAtKm(*km);
    const Text error = exercise->drill(column);
    if (!error.empty()) return fail(line.number, error.english());
    for (const DrillRow& row : exercise->core(column)) out << "drill: " << drillLine(row) << "\n";
    return true;
  }

  // "answer order L1,L2,..." (oldest first), "answer vent LABEL X_KM", "answer key".
  bool answerExercise(const Line& line) {
    const std::vector<std::string>& w = line.words;
    if (!exerciseOpen(line)) return false;
    if (w[1] == "key" && w.size() == 2) {
      for (const auto& [label, event] : exercise->key())
        out << "key: " << label << "," << event << "\n";
      exercise->showAnswer();
      return true;
    }
    if (!exercise->open()) return fail(line.number, "the answer is shown: the exercise is over");
    if (w[1] == "order" && w.size() == 3) {
      std::vector<std::string> labels;
      std::istringstream in(w[2]);
      for (std::string label; std::getline(in, label, ',');) labels.push_back(label);
      const Text error = exercise->setOrder(labels);
      if (!error.empty()) return fail(line.number, error.english());
      return true;
    }
    if (w[1] == "vent" && w.size() == 4) {
      const auto km = decimalNumber(w[3]);
      if (!km) return fail(line.number, "'answer vent' needs a distance in km, not '" + w[3] + "'");
      const Text error = exercise->markVent(w[2], columnAtKm(*km));
      if (!error.empty()) return fail(line.number, error.english());
      return true;
    }
    return fail(line.number, "use 'answer order L1,L2,...', 'answer vent LABEL X' or 'answer key'");
  }

  bool gradeExercise(const Line& line) {
    if (!exerciseOpen(line)) return false;
    if (!exercise->open()) return fail(line.number, "the answer is shown: the exercise is over");
    const ExerciseGrade g = exercise->check();
    out << "grade: " << g.orderRight << "/" << g.orderCounted << "," << g.ventsRight << "/"
        << g.ventsMarked << "," << g.score << "\n";
    return true;
  }

  // "goto N" views the section just after event N; "goto now" comes back.
  bool gotoEvent(const Line& line) {
    const std::vector<std::string>& w = line.words;
    if (w.size() != 2) return fail(line.number, "use 'goto N' or 'goto now'");
    if (w[1] == "now") {
      historyView.back(*program);
      return true;
    }
    const auto n = wholeNumber(w[1], program->journal.size());
    if (!n || *n == 0)
      return fail(line.number, "there is no event '" + w[1] + "': the history has " +
                                   std::to_string(program->journal.size()));
    const Text error = historyView.show(*program, static_cast<int>(*n));
    if (!error.empty()) return fail(line.number, error.english());
    return true;
  }

  // "rerun N name=value ...": event N again with those values, and every later event after it.
  bool rerunEvent(const Line& line) {
    const std::vector<std::string>& w = line.words;
    const auto n = wholeNumber(w[1], program->journal.size());
    if (!n || *n == 0)
      return fail(line.number, "there is no event '" + w[1] + "': the history has " +
                                   std::to_string(program->journal.size()));
    std::vector<JournalParam> changes;
    for (size_t i = 2; i < w.size(); ++i) {
      const size_t eq = w[i].find('=');
      if (eq == std::string::npos || eq == 0)
        return fail(line.number, "'" + w[i] + "' is not name=value");
      changes.push_back({w[i].substr(0, eq), w[i].substr(eq + 1)});
    }
    const RerunResult result = rerun(*program, static_cast<int>(*n), changes);
    if (!result.error.empty()) return fail(line.number, result.error.english());
    out << "rerun: " << result.replayed << " events replayed, " << result.skipped << " skipped\n";
    return true;
  }

  bool seedRandom(const Line& line) {
    constexpr uint64_t kMaxSeed = std::numeric_limits<uint64_t>::max();
    const auto seed = wholeNumber(line.words[1], kMaxSeed);
    if (!seed) return fail(line.number, wholeNumberWanted("'seed'", kMaxSeed, line.words[1]));
    program->rng.seed(*seed);
    return true;
  }

  bool setSpeedCal(const Line& line) {
    program->st.speedCal = static_cast<float>(fieldNumber(line.words[1]));
    return true;
  }

  bool newSection(const Line& line) { return clickItem("mnuNew", line.number, false); }
  bool clickControl(const Line& line) { return clickItem(line.words[1], line.number, false); }
  bool chooseItem(const Line& line) { return clickItem(line.words[1], line.number, true); }
  bool check(const Line& line) { return setChecked(line, true); }
  bool uncheck(const Line& line) { return setChecked(line, false); }
  bool undo(const Line& line) { return clickItem("mnuUndo", line.number, true); }
  bool redo(const Line& line) { return clickItem("mnuRedo", line.number, true); }
  bool openFile(const Line& line) { return answerFileDialog(line, "mnuOpen"); }
  bool saveFile(const Line& line) { return answerFileDialog(line, "mnuSave"); }

  // A click on the control unless it already stands as the line wants it.
  bool setChecked(const Line& line, bool checked) {
    bool ok = true;
    Control* c = usable(line.words[1], line.number, ok);
    if (!ok) return false;
    if (c && c->checked() != checked) return press(*c, line.number);
    return true;
  }

  bool typeText(const Line& line) {
    bool ok = true;
    Control* c = usable(line.words[1], line.number, ok);
    if (!ok) return false;
    if (c) c->setText(restAfterWords(line.text, 2));
    return true;
  }

  bool printValues(const Line& line) {
    const std::vector<std::string>& w = line.words;
    for (size_t i = 1; i < w.size(); ++i) {
      const auto v = value(w[i]);
      if (!v) return fail(line.number, "unknown name '" + w[i] + "'");
      out << w[i] << "=" << *v << "\n";
    }
    return true;
  }

  bool watch(const Line& line) {
    const std::string& name = line.words[1];
    Control* c = program->form.find(name);
    if (!c) return fail(line.number, "unknown control '" + name + "'");
    watched.try_emplace(c, Watched{name, shownText(*c)});
    program->form.observer = [this](Control& changed) { reportChange(changed); };
    return true;
  }

  // "png FILE [WIDTHxHEIGHT]": the section as the Qt front end paints it.
  bool writePng(const Line& line) {
    const std::vector<std::string>& w = line.words;
    int width = 1280, height = 690;
    if (w.size() > 2) {
      char x = 0;
      std::istringstream size(w[2]);
      if (!(size >> width >> x >> height) || x != 'x' || width < 1 || height < 1 || width > 16384 ||
          height > 16384)
        return fail(line.number, "bad picture size '" + w[2] + "' (use WIDTHxHEIGHT)");
    }
    // An exercise's picture is the student's: under the cover in the boreholes level, with its
    // letters.
    if (exercise->present()) {
      const auto over = [this](Plot& surface) { exercise->paintOver(surface); };
      if (!hooks.pngOver || !hooks.pngOver(program->st, over, w[1], width, height))
        return fail(line.number, "cannot write '" + w[1] + "'");
      return true;
    }
    if (!hooks.png || !hooks.png(program->st, w[1], width, height))
      return fail(line.number, "cannot write '" + w[1] + "'");
    return true;
  }

  bool verifyRecord(const Line& line) {
    const std::vector<std::string>& w = line.words;
    if (w.size() == 1) {
      verify(program->st.curPhase, "", false);
      return true;
    }
    if (w.size() != 2 || w[1] != "phases")
      return fail(line.number, "use 'verify' or 'verify phases'");
    verifyingPhases = true;
    return true;
  }

  bool openHelp(const Line& line) {
    if (!hooks.help) return fail(line.number, "there is no help viewer in this run");
    hooks.help->open(helpFile(*program), line.words[1]);
    out << "help: " << (hooks.helpShown ? hooks.helpShown() : std::string()) << "\n";
    return true;
  }

  bool printWindow(const Line& line) {
    if (!hooks.printWindow) return fail(line.number, "there is no printer in this run");
    std::string error;
    if (!hooks.printWindow(*program, restAfterWords(line.text, 1), &error))
      messages.show("", error);
    return true;
  }

  // File > Open or File > Save with its dialog answered by the rest of the line, or cancelled.
  bool answerFileDialog(const Line& line, const std::string& item) {
    files.next = line.words.size() > 1 ? std::optional<std::string>(restAfterWords(line.text, 1))
                                       : std::nullopt;
    const bool ok = clickItem(item, line.number, true);
    files.next.reset();
    return ok;
  }

  // "VERB FILE [WxH] [white]": what `export` and `timeview` write, or nullopt after the line's
  // error.
  std::optional<PictureChoice> pictureChoice(const Line& line) {
    const std::vector<std::string>& w = line.words;
    const int lineNo = line.number;
    const std::string& verb = w[0];
    if (w.size() < 2 || w.size() > 4) {
      fail(lineNo, "use '" + verb + " FILE', '" + verb + " FILE WIDTHxHEIGHT' or add 'white'");
      return std::nullopt;
    }
    PictureChoice choice;
    choice.path = w[1];
    bool sized = false;
    for (size_t i = 2; i < w.size(); ++i) {
      if (w[i] == "white" && !choice.white) {
        choice.white = true;
        continue;
      }
      const size_t x = w[i].find('x');
      auto side = [&](size_t from, size_t count) -> std::optional<uint64_t> {
        if (x == std::string::npos) return std::nullopt;
        const auto n = wholeNumber(w[i].substr(from, count), kMaxPictureSide);
        return n && *n > 0 ? n : std::nullopt;
      };
      const auto width = side(0, x), height = side(x + 1, std::string::npos);
      if (sized || !width || !height) {
        fail(lineNo, "'" + w[i] + "' is neither WIDTHxHEIGHT (1 to " +
                         std::to_string(kMaxPictureSide) + " each) nor 'white'");
        return std::nullopt;
      }
      choice.width = static_cast<int>(*width);
      choice.height = static_cast<int>(*height);
      sized = true;
    }
    return choice;
  }

  // "export FILE [WxH] [white]": File > Export Picture with the dialog answered.
  bool exportPicture(const Line& line) {
    const std::optional<PictureChoice> choice = pictureChoice(line);
    if (!choice) return false;
    files.nextPicture = choice;
    const bool ok = clickItem("mnuExport", line.number, true);
    files.nextPicture.reset();
    return ok;
  }

  // "timeview FILE [WxH] [white]": the time view of the history against the section as it
  // stands, written as `export` writes the section.
  bool writeTimeView(const Line& line) {
    const std::optional<PictureChoice> choice = pictureChoice(line);
    if (!choice) return false;
    if (const auto failure = writeTimeViewPicture(*program, journalTimeView(*program), *choice))
      return fail(line.number, "cannot write " + choice->path + ": " + failure->english());
    return true;
  }

  // "record FILE.gif [WxH] [FPS]": File > Record Animation with the dialog answered, 640x345 at
  // 10 frames a second unless given.
  bool record(const Line& line) {
    const std::vector<std::string>& w = line.words;
    if (w.size() < 2 || w.size() > 4) return fail(line.number, "use 'record FILE.gif [WxH] [FPS]'");
    RecordingChoice choice;
    choice.path = w[1];
    bool sized = false, timed = false;
    for (size_t i = 2; i < w.size(); ++i) {
      const size_t x = w[i].find('x');
      if (x != std::string::npos && !sized) {
        const auto width = wholeNumber(w[i].substr(0, x), kMaxRecordingWidth);
        const auto height = wholeNumber(w[i].substr(x + 1), kMaxRecordingHeight);
        if (!width || !height || *width == 0 || *height == 0)
          return fail(line.number, "'" + w[i] + "' is no size from 1x1 to " +
                                       std::to_string(kMaxRecordingWidth) + "x" +
                                       std::to_string(kMaxRecordingHeight));
        choice.width = static_cast<int>(*width);
        choice.height = static_cast<int>(*height);
        sized = true;
        continue;
      }
      const auto fps = wholeNumber(w[i], kMaxRecordingFps);
      if (timed || !fps || *fps < static_cast<uint64_t>(kMinRecordingFps))
        return fail(line.number, "'" + w[i] + "' is neither WxH nor a frame rate from " +
                                     std::to_string(kMinRecordingFps) + " to " +
                                     std::to_string(kMaxRecordingFps));
      choice.fps = static_cast<int>(*fps);
      timed = true;
    }
    if (isRecording(*program))
      return fail(line.number, "a recording is in progress: 'stop' it first");
    files.nextRecording = choice;
    const bool ok = clickItem("mnuRecord", line.number, true);
    files.nextRecording.reset();
    if (ok && !isRecording(*program)) return fail(line.number, "cannot record " + choice.path);
    return ok;
  }

  // "stop": ends the recording and writes its file.
  bool stopRecordingLine(const Line& line) {
    if (line.words.size() != 1) return fail(line.number, "'stop' takes nothing after it");
    if (!isRecording(*program)) return fail(line.number, "no recording is in progress");
    const std::optional<RecordingEnd> end = stopRecording(*program);
    if (end->error)
      return fail(line.number, "cannot write " + end->path + ": " + end->error->english());
    out << "recorded: " << end->frames << (end->frames == 1 ? " frame" : " frames") << " to "
        << end->path << "\n";
    return true;
  }

  // "core X": the drill core at X km, one line a band from the top down.
  // "history": the journal, oldest first, one line an event.
  bool printHistory(const Line& line) {
    if (line.words.size() != 1) return fail(line.number, "'history' takes nothing after it");
    for (const JournalEvent& e : program->journal.events())
      out << "event: " << historyLine(e) << "\n";
    return true;
  }

  bool drillCoreAt(const Line& line) {
    const std::vector<std::string>& w = line.words;
    const int lineNo = line.number;
    if (w.size() != 2) return fail(lineNo, "use 'core X', X the distance in km");
    const auto km = decimalNumber(w[1]);
    if (!km) return fail(lineNo, "'core' needs a distance in km, not '" + w[1] + "'");
    for (const CoreRow& row : coreRows(drillCore(program->st, columnAtKm(*km))))
      out << "core: " << coreLine(row) << "\n";
    return true;
  }

  // "slope X": the ground's slope in degrees at X km.
  bool printSlope(const Line& line) {
    const std::vector<std::string>& w = line.words;
    const auto km = w.size() == 2 ? decimalNumber(w[1]) : std::nullopt;
    if (!km) return fail(line.number, "use 'slope X', X the distance in km");
    out << "slope: " << formatFixed(slopeAt(program->st, columnAtKm(*km)), 1) << "\n";
    return true;
  }

  // "measure X1 Y1 X2 Y2": a line between two points, km from the left and m above the datum.
  bool printMeasure(const Line& line) {
    const std::vector<std::string>& w = line.words;
    std::optional<double> v[4];
    bool ok = w.size() == 5;
    for (size_t i = 0; ok && i < 4; ++i) ok = (v[i] = decimalNumber(w[i + 1])).has_value();
    if (!ok) return fail(line.number, "use 'measure X1 Y1 X2 Y2', X in km, Y in m");
    const Measure m = measureLine(*v[0], *v[1], *v[2], *v[3]);
    out << "measure: " << formatFixed(m.distanceKm, 3) << "," << formatFixed(m.heightM, 1) << ","
        << formatFixed(m.angleDeg, 1) << "\n";
    return true;
  }

  // "thinning [LAYER]": the youngest Plinian layer's thinning, or that layer's.
  bool printThinning(const Line& line) {
    const std::vector<std::string>& w = line.words;
    if (w.size() > 2) return fail(line.number, "use 'thinning' or 'thinning LAYER'");
    int layer = youngestTephra(program->st);
    if (w.size() == 2) {
      const auto n = wholeNumber(w[1], static_cast<uint64_t>(program->st.curPhase));
      if (!n || *n == 0)
        return fail(line.number, "there is no layer '" + w[1] + "': the section has " +
                                     std::to_string(program->st.curPhase));
      layer = static_cast<int>(*n);
    }
    const auto t = thinningOf(program->st, layer);
    if (!t) return fail(line.number, "there is no Plinian layer to measure");
    for (const auto& [name, side] : {std::pair{"downwind", &t->downwind}, {"upwind", &t->upwind}})
      out << "thinning: " << thinningLine(name, *side) << "\n";
    for (const auto& [name, side] : {std::pair{"downwind", &t->downwind}, {"upwind", &t->upwind}})
      if (side->fit)
        for (const ThinningPoint& p : side->points)
          out << "point: " << name << "," << formatFixed(p.distanceKm, 2) << ","
              << formatFixed(p.thicknessM, 1) << "\n";
    return true;
  }

  // "energyline": the energy line of the last flow or collapse, shown or not.
  bool printEnergyLine(const Line& line) {
    if (line.words.size() != 1) return fail(line.number, "use 'energyline'");
    const auto e = energyLineOf(program->st);
    if (!e) return fail(line.number, "no pyroclastic flow or sector collapse has run");
    out << "energyline: " << energyLineText(*e) << "\n";
    return true;
  }

  enum class Until { Itself, Burst, Phase, Cycle };

  // N of "until burst N", "until phase N" or "until cycle N", or nothing after the line's error: a
  // whole number, and for a phase one of the layers the section can hold.
  std::optional<long long> untilCount(const std::string& what, const std::string& text,
                                      int lineNo) {
    const uint64_t max = what == "phase" ? kMaxLayers : kMaxUntil;
    const auto n = wholeNumber(text, max);
    if (!n) {
      fail(lineNo, wholeNumberWanted("'until " + what + "'", max, text));
      return std::nullopt;
    }
    return static_cast<long long>(*n);
  }

  // "erupt", "erupt until burst N", "erupt until phase N" or "erupt until cycle N".
  bool erupt(const Line& line) {
    const std::vector<std::string>& w = line.words;
    const int lineNo = line.number;
    yields = 0;
    if (w.size() == 1) return eruptUntil(Until::Itself, 0, lineNo);
    if (w.size() != 4 || w[1] != "until" || (w[2] != "burst" && w[2] != "phase" && w[2] != "cycle"))
      return fail(lineNo,
                  "use 'erupt', 'erupt until burst N', 'erupt until phase N' or "
                  "'erupt until cycle N'");
    const auto n = untilCount(w[2], w[3], lineNo);
    if (!n) return false;
    const Until until = w[2] == "burst"   ? Until::Burst
                        : w[2] == "phase" ? Until::Phase
                                          : Until::Cycle;
    return eruptUntil(until, *n, lineNo);
  }

  // What a click on Erupt runs, as the driver tells it from the Parameters menu.
  enum class RunKind { Eruption, Faulting, Erosion, Collapse, Automatic };
  RunKind runKind() const {
    const Form& f = program->form;
    if (f.mnuTec.checked()) return f.opErode.checked() ? RunKind::Erosion : RunKind::Faulting;
    if (f.mnuAuto.checked()) return RunKind::Automatic;
    if (f.mnuCol.checked()) return RunKind::Collapse;
    return RunKind::Eruption;
  }

  // Every click on Erupt: clicks it and runs the driver; "until burst N", "until phase N" and
  // "until cycle N" click Halt, as a person would, at the first yield where the run has begun its
  // N-th burst, reached layer N or begun its N-th erosion cycle. A goal the run has nothing to
  // count for is refused before anything runs, and so is a kind that runs until Halt without a
  // goal.
  bool eruptUntil(Until until, long long target, int lineNo) {
    Form& f = program->form;
    yields = 0;
    if (!f.cmdErupt.reachable()) {
      out << "disabled: cmdErupt\n";
      return true;
    }
    const RunKind kind = runKind();
    // A fault and a collapse end by themselves, and so, in a script, does an automatic history
    // once it holds its hundred layers; erosion, like an eruption, runs until Halt.
    if (until == Until::Itself && (kind == RunKind::Eruption || kind == RunKind::Erosion))
      return fail(lineNo,
                  "this eruption runs until Halt: say 'erupt until burst N', "
                  "'erupt until phase N' or 'erupt until cycle N'");
    // Bursts are begun by eruptions, erosion cycles by erosion, alone or in a history.
    if (until == Until::Burst &&
        (kind == RunKind::Faulting || kind == RunKind::Erosion || kind == RunKind::Collapse))
      return fail(lineNo, "this run has no bursts: 'until burst' is for eruptions and Auto");
    if (until == Until::Cycle && kind != RunKind::Erosion && kind != RunKind::Automatic)
      return fail(lineNo, "this run has no erosion cycles: 'until cycle' is for Erosion and Auto");
    return haltingAt(until, target, lineNo, [&f] { f.cmdErupt.click(); });
  }

  // Runs `start` and clicks Halt, as a person would, at the first yield where the run has begun
  // its N-th burst or erosion cycle, or reached layer N; without a goal, an automatic history is
  // halted after the turn that gives the section its hundredth layer. A run that can no longer
  // get there is halted at once, and one that is not there after kYieldBound yields as soon as
  // its pace says it would not be within kYieldReach; either is the line's error.
  bool haltingAt(Until until, long long target, int lineNo, const std::function<void()>& start) {
    Form& f = program->form;
    const SimState& st = program->st;
    const long long firstBurst = program->burstsBegun;
    const long long firstCycle = program->cyclesBegun;
    const int firstPhase = st.curPhase;
    // How far the goal lies from the start, and how far the run has come, in its own units. A
    // history without a goal goes to its hundredth layer.
    const auto goal = [&]() -> std::pair<long long, long long> {
      switch (until) {
        case Until::Burst:
          return {target, program->burstsBegun - firstBurst};
        case Until::Cycle:
          return {target, program->cyclesBegun - firstCycle};
        case Until::Phase:
          return {target - firstPhase, st.curPhase - firstPhase};
        case Until::Itself:
          break;
      }
      if (f.mnuAuto.checked()) return {kMaxLayers - firstPhase, st.curPhase - firstPhase};
      return {1, 0};
    };
    const auto reached = [&] {
      const auto [wanted, done] = goal();
      return until != Until::Itself && done >= wanted;
    };
    // Static eruptions open no layer, and a static history has no intervals; erosion is one turn
    // with one layer. Nothing else the run does changes that.
    const auto cannotGetThere = [&] {
      const int layersWanted = until == Until::Phase    ? static_cast<int>(target)
                               : until == Until::Itself ? kMaxLayers
                                                        : 0;
      const bool layersToCome =
          st.curPhase < layersWanted && (until == Until::Phase || f.mnuAuto.checked());
      if (layersToCome && f.mnuStatic.checked()) return true;
      if (until == Until::Phase && runKind() == RunKind::Erosion && target > firstPhase + 1)
        return true;
      return until == Until::Cycle && f.mnuAuto.checked() && f.mnuStatic.checked();
    };
    const auto outOfReach = [&] {
      if (yields <= kYieldBound) return false;
      const auto [wanted, done] = goal();
      return yields * std::max(wanted, 1LL) > kYieldReach * std::max(done, 1LL);
    };

    bool halted = false, gaveUp = false;
    yields = 0;
    auto halt = [&] {
      if (halted || !f.cmdHalt.reachable()) return;
      halted = true;
      f.cmdHalt.click();
    };
    pump.onYield = [&] {
      if (halted) return;
      ++yields;
      if (reached()) {
        halt();
      } else if (cannotGetThere() || outOfReach()) {
        halt();
        gaveUp = halted;
      }
    };
    if (until == Until::Itself)
      program->autoTurnEnded = [&] {
        if (autoHistoryComplete(*program)) halt();
      };
    start();
    pump.onYield = nullptr;
    program->autoTurnEnded = nullptr;
    if (gaveUp) return fail(lineNo, "the eruption did not get there; it was halted");
    return true;
  }

  // "switches TEXT [until phase N]": the command-line argument text of a start, with which the
  // Sound item is set as at start-up and the reset runs as at start-up, so that the "a" switch
  // writes its history there and then.
  bool switches(const Line& line) {
    const std::vector<std::string>& w = line.words;
    const int lineNo = line.number;
    if (w.size() != 2 && !(w.size() == 5 && w[2] == "until" && w[3] == "phase"))
      return fail(lineNo, "use 'switches TEXT' or 'switches TEXT until phase N'");
    yields = 0;
    long long target = 0;
    if (w.size() == 5) {
      const auto n = untilCount("phase", w[4], lineNo);
      if (!n) return false;
      target = *n;
    }
    process.arguments = w[1];
    program->st.firstResetDone = 0;
    const bool ok = haltingAt(w.size() == 5 ? Until::Phase : Until::Itself, target, lineNo, [this] {
      soundAtStartUp(*program);
      resetSimulation(*program);
    });
    process.arguments.clear();
    return ok;
  }

  // A script speaks English until it says otherwise, whatever the desktop speaks.
  bool chooseLanguageLine(const Line& line) {
    if (!chooseLanguage(*program, line.words[1], false))
      return fail(line.number, "no language '" + line.words[1] + "': en, es or fr");
    return true;
  }

  // The yields of the last click on Erupt or "switches" line, up to the script's Halt.
  long long yields = 0;
  // The largest N of "until burst N" and "until cycle N".
  static constexpr uint64_t kMaxUntil = 1'000'000'000;
  static constexpr long long kYieldBound = BatchSession::kYieldBound;
  static constexpr long long kYieldReach = BatchSession::kYieldReach;
  // What a control shows as its text: a field's or panel's text, else its caption, in the
  // language the script chose.
  std::string shownText(const Control& c) {
    switch (c.kind()) {
      case Kind::TextField:
      case Kind::ComboBox:
      case Kind::StatusPanel:
        return tovan::shownText(c, program->texts());
      default:
        return shownCaption(c, program->texts());
    }
  }

  // A watched control's text changed: one line "NAME: TEXT".
  void reportChange(Control& c) {
    const auto it = watched.find(&c);
    if (it == watched.end() || shownText(c) == it->second.last) return;
    it->second.last = shownText(c);
    out << it->second.name << ": " << it->second.last << "\n";
  }

  struct Watched {
    std::string name;
    std::string last;
  };
  std::map<const Control*, Watched> watched;

  // A person's click on a menu item or button; `openMenu` first opens the menus above it, as a
  // person does, so that the menus' opening handlers run.
  bool clickItem(const std::string& name, int lineNo, bool openMenu) {
    Control* c = program->form.find(name);
    if (!c) return fail(lineNo, "unknown control '" + name + "'");
    if (openMenu) {
      std::vector<Control*> chain;
      for (Control* p = c->parent(); p && p->kind() == Kind::Menu; p = p->parent())
        chain.insert(chain.begin(), p);
      for (Control* menu : chain) {
        if (!menu->reachable()) break;
        menu->click();
      }
    }
    if (!c->reachable()) {
      out << "disabled: " << name << "\n";
      return true;
    }
    return press(*c, lineNo);
  }

  // A person's click on a reachable control. Erupt keeps the rules of a scripted run, and the
  // About box is read and closed, so that neither waits for a person who is not there.
  bool press(Control& c, int lineNo) {
    Form& f = program->form;
    if (&c == &f.cmdErupt) return eruptUntil(Until::Itself, 0, lineNo);
    if (&c == &f.mnuAbout) pump.onYield = [this] { answerAbout(); };
    c.click();
    pump.onYield = nullptr;
    return true;
  }

  // Once the About box's OK can be pressed: prints the box's text and presses OK.
  void answerAbout() {
    Form& f = program->form;
    if (!f.About.visible() || !f.aboutCommand1.reachable()) return;
    std::string text;
    for (const std::string& line : panelLines(f.About)) text += (text.empty() ? "" : " / ") + line;
    out << "about: " << text << "\n";
    f.aboutCommand1.click();
  }

  std::ostream& out;
  std::ostream& err;
  BatchHooks hooks;
  VirtualClock clock;
  BatchPump pump{clock};
  NullPlot plot;  // the live drawing goes nowhere; pictures are painted from the record
  SilentSound sound;
  MemorySettings settings;
  PrintedMessages messages;
  FixedDisplay display;
  BatchProcess process;
  AnsweredFiles files;
  std::unique_ptr<Program> program;
  HistoryView historyView;
  std::unique_ptr<ExerciseSession> exercise;
};

// The verbs in the order --help lists them: the start, the controls and Erupt, the File and Edit
// menus, then what a script writes and reads.
const BatchSession::Impl::Verb BatchSession::Impl::kVerbs[] = {
    {"seed", "N", "seeds the random generator (N from 0 to 18446744073709551615)", 1,
     &Impl::seedRandom},
    {"speedcal", "N", "sets the machine-speed calibration (100 unless set)", 1, &Impl::setSpeedCal},
    {"switches", "TEXT [until phase N]",
     "sets Sound and resets as a start with the argument text TEXT", 0, &Impl::switches},
    {"click", "NAME", "clicks the control NAME, the menus above it left closed", 1,
     &Impl::clickControl},
    {"choose", "NAME", "opens the menus above the item NAME, then clicks it", 1, &Impl::chooseItem},
    {"check", "NAME", "clicks the control NAME unless it is checked", 1, &Impl::check},
    {"uncheck", "NAME", "clicks the control NAME if it is checked", 1, &Impl::uncheck},
    {"type", "NAME [TEXT]", "sets the field NAME to TEXT, the rest of the line", 1,
     &Impl::typeText},
    {"erupt", "[until burst|phase|cycle N]",
     "clicks Erupt; Halt as burst N or cycle N begins, or at layer N", 0, &Impl::erupt},
    {"new", "", "File > New", 0, &Impl::newSection},
    {"open", "[FILE]", "File > Open, its dialog answered FILE, or cancelled", 0, &Impl::openFile},
    {"save", "[FILE]", "File > Save, its dialog answered FILE, or cancelled", 0, &Impl::saveFile},
    {"export", "FILE [WIDTHxHEIGHT] [white]", "File > Export Picture to a .png or .svg FILE", 0,
     &Impl::exportPicture},
    {"timeview", "FILE [WxH] [white]", "writes the time view of the history to a .png or .svg FILE",
     0, &Impl::writeTimeView},
    {"record", "FILE.gif [WxH] [FPS]", "File > Record Animation of the next runs, as a GIF", 1,
     &Impl::record},
    {"stop", "", "ends the recording and writes its GIF", 0, &Impl::stopRecordingLine},
    {"undo", "", "Edit > Undo", 0, &Impl::undo},
    {"redo", "", "Edit > Redo", 0, &Impl::redo},
    {"png", "FILE [WIDTHxHEIGHT]", "writes the section as a PNG picture, 1280x690 unless given", 1,
     &Impl::writePng},
    {"print-window", "FILE", "prints the window to the PDF file FILE", 1, &Impl::printWindow},
    {"help", "KEYWORD", "opens the help at KEYWORD and prints what it shows", 1, &Impl::openHelp},
    {"language", "CODE", "prints what follows as the window shows it in en, es or fr", 1,
     &Impl::chooseLanguageLine},
    {"print", "NAME...", "prints NAME=VALUE of each record member or control NAME", 1,
     &Impl::printValues},
    {"watch", "NAME", "prints NAME: TEXT at every change of the control's text", 1, &Impl::watch},
    {"core", "X", "prints the drill core at X km, one line a band, top down", 0,
     &Impl::drillCoreAt},
    {"slope", "X", "prints the ground's slope in degrees at X km", 0, &Impl::printSlope},
    {"measure", "X1 Y1 X2 Y2", "prints the distance, height and angle between two points", 0,
     &Impl::printMeasure},
    {"thinning", "[LAYER]", "prints the thinning of the youngest Plinian layer, or of LAYER", 0,
     &Impl::printThinning},
    {"energyline", "", "prints the energy line of the last flow or collapse", 0,
     &Impl::printEnergyLine},
    {"history", "", "prints the history, one line an event, oldest first", 0, &Impl::printHistory},
    {"goto", "N|now", "views the section just after event N; now comes back", 1, &Impl::gotoEvent},
    {"rerun", "N [NAME=VALUE...]", "runs event N again with those values, then every later one", 1,
     &Impl::rerunEvent},
    {"exercise", "SEED TURNS [OPTIONS]", "opens an exercise as Exercise > New Exercise does", 1,
     &Impl::openExercise},
    {"units", "", "prints the exercise's units, one line a unit", 0, &Impl::printUnits},
    {"drill", "X", "drills the exercise's core at X km, one line a band", 0, &Impl::drillAt},
    {"answer", "order L,...|vent L X|key", "the reading (oldest first), a vent at X km, the key", 1,
     &Impl::answerExercise},
    {"grade", "", "prints the reading's grade: pairs, vents and score", 0, &Impl::gradeExercise},
    {"verify", "[phases]", "checks the record now, or with phases as each layer opens", 0,
     &Impl::verifyRecord},
};

const BatchSession::Impl::Verb* BatchSession::Impl::findVerb(std::string_view name) {
  for (const Verb& verb : kVerbs)
    if (verb.name == name) return &verb;
  return nullptr;
}

std::vector<BatchVerb> BatchSession::verbs() {
  std::vector<BatchVerb> list;
  for (const Impl::Verb& verb : Impl::kVerbs)
    list.push_back({verb.name, verb.arguments, verb.help});
  return list;
}

void BatchSession::listVerbs(std::ostream& out) {
  size_t width = 0;
  for (const BatchVerb& verb : verbs())
    width = std::max(width, verb.name.size() + 1 + verb.arguments.size());
  for (const BatchVerb& verb : verbs()) {
    std::string usage(verb.name);
    if (!verb.arguments.empty()) usage += " " + std::string(verb.arguments);
    out << "  " << usage << std::string(width - usage.size() + 2, ' ') << verb.help << "\n";
  }
}

BatchSession::BatchSession(std::ostream& out, std::ostream& err, BatchHooks hooks,
                           std::string programFolder, bool soundOutput)
    : impl_(std::make_unique<Impl>(out, err, std::move(hooks), std::move(programFolder),
                                   soundOutput)) {}

long long BatchSession::lastRunYields() const {
  return impl_->yields;
}

BatchSession::~BatchSession() = default;

int BatchSession::run(std::istream& script) {
  std::string line;
  int lineNo = 0;
  while (std::getline(script, line)) {
    ++lineNo;
    if (!impl_->runLine(line, lineNo)) return 2;
    if (impl_->process.exited) break;  // File > Exit ends the program, and the script with it
  }
  impl_->out.flush();
  return impl_->unsound ? 2 : 0;
}

}  // namespace tovan

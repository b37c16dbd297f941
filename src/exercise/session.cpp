/*
 * Holds one exercise from its generation to its answer: the units to be ordered, the cores
 * drilled, the student's answer and its grade. start() generates the section and locks the
 * controls that could change it or give it away; drilling, ordering and marking vents then build
 * the answer, which check() grades. paintOver draws cover, letters and marks on top of the section
 * whenever the program paints. Two flags steer it: open_ while the answer is still hidden,
 * present_ for as long as the exercise is kept.
 */
#include "exercise/session.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "control/unsaved_work.h"
#include "exercise/generate.h"
#include "model/core_sample.h"
#include "model/program.h"
#include "model/units.h"
#include "platform/files.h"
#include "platform/plot.h"

namespace tovan {
namespace {

// A drilled core opens the cover this many columns either side of it.
constexpr int kCoreHalfWidth = 3;
// The cover: the ground and the basement strip, down to the distance scale.
constexpr float kCoverBottom = 660.0f;
constexpr int kCoverColour = colour::kGrey;
// Wrong pairs drawn at most.
constexpr int kMaxArrows = 40;
constexpr const char* kExerciseFilter = TOVAN_TEXT("Tovan", "Exercises") " (*.tvx)|*.tvx";
constexpr std::size_t kMaxExerciseFile = 64 * 1024;

// Ink that reads on a deposit of `colour`.
int inkOn(int colourIndex) {
  switch (colourIndex) {
    case colour::kLightGrey:
    case colour::kLightGreen:
    case colour::kLightCyan:
    case colour::kYellow:
    case colour::kBrightWhite:
      return colour::kBlack;
    default:
      return colour::kBrightWhite;
  }
}

// The middle of the unit's thickest band in the core of `column`, or nothing when the core
// does not meet it.
std::optional<float> bandMiddle(const SimState& st, int column, int layer) {
  std::optional<float> middle;
  float thickest = 0;
  // Bottomless bands have no thickness to compare. With bands from 120 down to 100 and from 60
  // down to 20, the second is thicker (40 against 20) and the result is 40. Of equally thick bands
  // the first is kept.
  for (const CoreBand& b : drillCore(st, column))
    if (b.layer == layer && !b.bottomless() && b.top - b.bottom > thickest) {
      thickest = b.top - b.bottom;
      middle = (b.top + b.bottom) / 2;
    }
  return middle;
}

}  // namespace

Text gradeText(const ExerciseGrade& g) {
  return phrase("Tovan", "Order: %1 of %n pair(s) right. Vents: %2 of %3 within 1 km. Score: %4 %",
                nullptr, g.orderCounted)
      .arg(std::to_string(g.orderRight))
      .arg(std::to_string(g.ventsRight))
      .arg(std::to_string(g.ventsMarked))
      .arg(std::to_string(g.score));
}

std::string drillLine(const DrillRow& row) {
  return row.label + "," + row.kind + "," + row.top + "," + row.thickness;
}

ExerciseSession::ExerciseSession(Program& program) : program_(program) {
  // The hook holds `this`, which is why the destructor has to clear it; the program must outlive
  // the session.
  program_.paintOverPicture = [this](Plot& plot) { paintOver(plot); };
}

ExerciseSession::~ExerciseSession() {
  program_.paintOverPicture = nullptr;
}

void ExerciseSession::start(const ExerciseSettings& settings) {
  // Closing first gives back the controls a previous exercise had disabled, Erupt among them,
  // before the generator clicks its way through the form.
  close();
  settings_ = clampedSettings(settings);
  seedUsed_ = generateExercise(program_, settings_);
  // The limits were the history's; every later run draws from every kind again.
  program_.autoLimits = {};
  // This copy is what present() later compares the section with, so it has to be taken after the
  // history is complete.
  stack_ = std::make_shared<const LayerStack>(program_.st.layerStack());
  units_ = exerciseUnits(program_.st, program_.journal.events());
  drilled_.clear();
  answer_ = {};
  grade_.reset();
  // The flags must be set before relist() and lock(), which both read them.
  open_ = present_ = true;
  relist();
  lock(true);
  program_.form.messageLine.setText(
      settings_.level == ExerciseLevel::Boreholes
          ? phrase("Tovan",
                   "Exercise: drill the cores, then put the units in order, oldest at the bottom")
          : phrase("Tovan", "Exercise: put the units in order, oldest at the bottom"));
  notify();
}

// While the answer is hidden the exercise counts as present without a comparison. Once it has been
// shown the controls are free again, and the exercise lasts only until the layers differ from the
// copy taken at the start.
bool ExerciseSession::present() const {
  return present_ && (open_ || (stack_ && program_.st.layerStack() == *stack_));
}

// present() only reports that the section has changed; this call acts on it and drops the
// exercise's data.
void ExerciseSession::leaveIfGone() {
  if (present_ && !present()) close();
}

void ExerciseSession::close() {
  if (open_) lock(false);
  const bool was = present_;
  open_ = present_ = false;
  stack_.reset();
  units_.clear();
  reading_ = {};
  drilled_.clear();
  answer_ = {};
  grade_.reset();
  // Called again now that both flags are false, so that the exercise's own menu items are
  // disabled. settings_ is kept, because the next new exercise proposes it again.
  lock(false);
  if (was) notify();
}

void ExerciseSession::lock(bool on) {
  Form& f = program_.form;
  if (on) {
    std::vector<Control*> items = {&f.mnuSave,     &f.mnuNew,   &f.mnuOpen, &f.mnuSample,
                                   &f.mnuEdit,     &f.mnuPar,   &f.mnuHist, &f.mnuHistory,
                                   &f.mnuTimeView, &f.cmdErupt, &f.Change,  &f.Tectonic};
    // A print of the window is not drawn through the cover; an exported picture is.
    if (settings_.level == ExerciseLevel::Boreholes) items.push_back(&f.mnuPrint);
    for (Control* c : items)
      if (c->enabled()) {
        c->setEnabled(false);
        locked_.push_back(c);
      }
  } else {
    for (Control* c : locked_) c->setEnabled(true);
    locked_.clear();
  }
  // These items follow the flags and not `on`, so a caller must change the flags before calling.
  f.mnuExSave.setEnabled(present_);
  f.mnuExCheck.setEnabled(open_);
  f.mnuExShow.setEnabled(open_);
  f.mnuExKey.setEnabled(present_);
}

void ExerciseSession::relist() {
  // With boreholes the reading covers only the drilled columns until the answer is shown;
  // otherwise it covers the whole section.
  const bool whole = settings_.level == ExerciseLevel::Section || !open_;
  const std::vector<int> columns = whole ? wholeSection() : drilled_;
  reading_ = readUnits(program_.st, units_, columns);
  // Units newly met go to the young end of the order, and the student's arrangement of the others
  // stays. With B, A in order and C met by a new core, the order becomes B, A, C.
  std::set<std::string> have(answer_.order.begin(), answer_.order.end());
  for (int u : listed())
    if (!have.count(units_[static_cast<size_t>(u)].label))
      answer_.order.push_back(units_[static_cast<size_t>(u)].label);
}

// Gives indexes into units_, not labels. The size test covers the time when reading_ is empty, as
// close() leaves it.
std::vector<int> ExerciseSession::listed() const {
  std::vector<int> out;
  for (size_t i = 0; i < units_.size(); ++i)
    if (i < reading_.met.size() && reading_.met[i]) out.push_back(static_cast<int>(i));
  return out;
}

// The pointer goes into units_ and is good only until start() or close() replaces the units.
const ExerciseUnit* ExerciseSession::unitLabelled(const std::string& label) const {
  for (const ExerciseUnit& u : units_)
    if (u.label == label) return &u;
  return nullptr;
}

int ExerciseSession::coresLeft() const {
  // -1 stands for no limit, so a caller must not take it for a count.
  if (settings_.level != ExerciseLevel::Boreholes) return -1;
  return std::max(0, settings_.cores - static_cast<int>(drilled_.size()));
}

// An empty text means no error, and is also the result when there is nothing to drill: at Section
// level or after the answer was shown. A column outside the section is moved to its nearest edge.
Text ExerciseSession::drill(int column) {
  if (!present()) return phrase("Tovan", "no exercise is open");
  column = std::clamp(column, 1, kColumns);
  if (settings_.level != ExerciseLevel::Boreholes || !open_) return {};
  if (coresLeft() == 0)
    return phrase("Tovan", "no cores left: this exercise allows %1")
        .arg(std::to_string(settings_.cores));
  drilled_.push_back(column);
  relist();
  // The new core may have added units to the order, so the old grade no longer fits the answer.
  grade_.reset();
  notify();
  return {};
}

std::vector<DrillRow> ExerciseSession::core(int column) const {
  std::vector<DrillRow> rows;
  for (const CoreRow& r : coreRows(drillCore(program_.st, std::clamp(column, 1, kColumns)))) {
    std::string label = "-";
    for (const ExerciseUnit& u : units_)
      if (u.layer == r.layer && r.layer > 0) label = u.label;
    rows.push_back({label, r.kind, r.top, r.thickness});
  }
  return rows;
}

bool ExerciseSession::shows(int column) const {
  if (!open_ || settings_.level == ExerciseLevel::Section) return true;
  // A core at column 100 uncovers columns 97 to 103.
  return std::any_of(drilled_.begin(), drilled_.end(),
                     [column](int d) { return std::abs(column - d) <= kCoreHalfWidth; });
}

std::string ExerciseSession::readout(int column, float low, float high) const {
  return readoutText(column, low, high).english();
}

Text ExerciseSession::readoutText(int column, float low, float high) const {
  ReadoutOptions options;
  // Over a covered column the readout is limited to the place, so that pointing at the cover does
  // not reveal the layers beneath.
  options.placeOnly = !shows(column);
  options.label = [this](int layer) {
    std::string label = "?";
    for (const ExerciseUnit& u : units_)
      if (u.layer == layer) label = u.label;
    return label;
  };
  return readoutTextAt(program_.st, column, low, high, options);
}

Text ExerciseSession::setOrder(const std::vector<std::string>& labels) {
  const std::vector<int> list = listed();
  std::set<std::string> seen;
  // All labels are checked before anything is stored, so a refused order leaves the answer as it
  // was. A list that leaves units out is accepted; the next relist() appends the missing ones.
  for (const std::string& label : labels) {
    const bool known = std::any_of(list.begin(), list.end(), [&](int u) {
      return units_[static_cast<size_t>(u)].label == label;
    });
    if (!known) return phrase("Tovan", "'%1' is no unit of this exercise").arg(label);
    if (!seen.insert(label).second) return phrase("Tovan", "'%1' is in the order twice").arg(label);
  }
  answer_.order = labels;
  grade_.reset();
  notify();
  return {};
}

void ExerciseSession::moveYounger(std::size_t index) {
  // Written as index + 1 because size() - 1 would wrap round to a huge number for an empty order.
  if (index + 1 < answer_.order.size()) moveTo(index, index + 1);
}

void ExerciseSession::moveOlder(std::size_t index) {
  if (index > 0 && index < answer_.order.size()) moveTo(index, index - 1);
}

void ExerciseSession::moveTo(std::size_t from, std::size_t to) {
  std::vector<std::string>& o = answer_.order;
  if (from >= o.size() || to >= o.size() || from == to) return;
  const std::string label = o[from];
  o.erase(o.begin() + static_cast<std::ptrdiff_t>(from));
  // `to` is the label's final position, counted after its removal: in A, B, C, D moving 0 to 2
  // gives B, C, A, D.
  o.insert(o.begin() + static_cast<std::ptrdiff_t>(to), label);
  grade_.reset();
  notify();
}

Text ExerciseSession::markVent(const std::string& label, int column) {
  const ExerciseUnit* u = unitLabelled(label);
  if (!u || u->type != UnitType::Deposit)
    return phrase("Tovan", "'%1' is no eruption's deposit").arg(label);
  const std::vector<int> list = listed();
  // The unit's index is its distance from the start of units_. A deposit the student has not met
  // is refused like an unknown label.
  if (std::find(list.begin(), list.end(), static_cast<int>(u - units_.data())) == list.end())
    return phrase("Tovan", "'%1' is no unit of this exercise").arg(label);
  auto& vents = answer_.vents;
  // Each label has at most one vent, so a new mark replaces the old one.
  vents.erase(
      std::remove_if(vents.begin(), vents.end(), [&](const auto& v) { return v.first == label; }),
      vents.end());
  vents.push_back({label, std::clamp(column, 1, kColumns)});
  grade_.reset();
  notify();
  return {};
}

ExerciseGrade ExerciseSession::check() {
  // The grade is kept because paintOver draws its wrong pairs as arrows; a change to the answer
  // clears it.
  grade_ = gradeAnswer(units_, reading_, answer_);
  notify();
  return *grade_;
}

std::vector<std::pair<std::string, std::string>> ExerciseSession::key(bool all) const {
  std::vector<std::pair<std::string, std::string>> lines;
  // With `all` the key also holds units that no core has met. The full reading is local, so the
  // student's own reading stays untouched.
  const UnitReading whole = all ? readUnits(program_.st, units_, wholeSection()) : UnitReading{};
  for (int u : trueOrder(units_, all ? whole : reading_)) {
    const ExerciseUnit& unit = units_[static_cast<size_t>(u)];
    lines.push_back({unit.label, std::to_string(unit.event) + " " + unit.eventKind});
  }
  return lines;
}

void ExerciseSession::showAnswer() {
  if (!open_) return;
  lock(false);
  open_ = false;
  // Repeated after open_ has changed, so that Check and Show are disabled. Save and Key stay
  // enabled, since present_ is still true.
  lock(false);
  program_.form.messageLine.setText(
      phrase("Tovan", "Exercise answered: the history shows what happened"));
  notify();
}

Text ExerciseSession::saveTo(const std::string& path) const {
  // The file gets the seed that was asked for, not seedUsed_; opening it repeats the same search
  // from there and arrives at the same history.
  if (const auto error = replaceFileWith(path, exerciseFileText(settings_))) return *error;
  return {};
}

Text ExerciseSession::openFrom(const std::string& path) {
  std::string text;
  if (const auto failure = readWholeFile(path, kMaxExerciseFile, text)) return *failure;
  Text error;
  // The file is read and checked in full before start(), so a bad one leaves the current exercise
  // alone.
  const auto settings = parseExerciseFile(text, &error);
  if (!settings) return error;
  start(*settings);
  return {};
}

uint64_t ExerciseSession::freshSeed() {
  // A draw of 0.5 gives 499999.5, cut to 499999, and so seed 500000. The 1 added keeps a draw of 0
  // from giving seed 0.
  return 1 + static_cast<uint64_t>(program_.rng.next() * 999999.0f);
}

void ExerciseSession::paintOver(Plot& plot, bool withKey) const {
  // The order of drawing matters: the cover comes first, so that letters, vent marks and arrows
  // lie on top of it.
  if (!present()) return;
  const SimState& st = program_.st;
  const bool covered = open_ && settings_.level == ExerciseLevel::Boreholes && !withKey;
  // The landscape shows; what lies under it only where a core was drilled.
  if (covered)
    for (int x = 1; x <= kColumns; ++x)
      if (!shows(x))
        plot.box(static_cast<float>(x), plotY(st.surface[static_cast<size_t>(x)]),
                 static_cast<float>(x + 1), kCoverBottom, kCoverColour);
  // Where a unit's letter stands: its places, or under the cover the cores that meet it.
  const auto placesOf = [&](const ExerciseUnit& u) {
    std::vector<UnitPlace> out;
    if (!covered) return u.places;
    for (int d : drilled_) {
      // A fault has no band in a core, so its letter stands in each core close enough to its
      // trace, at the height of its first place. A deposit's letter goes to the middle of its
      // thickest band, or nowhere if the core misses it.
      if (u.type == UnitType::Fault) {
        if (std::abs(d - u.trace) <= kFaultMeetColumns)
          out.push_back({d, u.places.front().elevation});
      } else if (const auto middle = bandMiddle(st, d, u.layer)) {
        out.push_back({d, *middle});
      }
    }
    return out;
  };
  std::vector<int> list = listed();
  // The key letters every unit, whether the student has met it or not.
  if (withKey) {
    list.clear();
    for (size_t i = 0; i < units_.size(); ++i) list.push_back(static_cast<int>(i));
  }
  plot.setPenWidth(2);
  for (int i : list) {
    const ExerciseUnit& u = units_[static_cast<size_t>(i)];
    // Under the cover the line would betray where the fault runs, so it is left out there.
    if (u.type == UnitType::Fault && !covered)
      plot.line(static_cast<float>(u.trace), kDatumY, static_cast<float>(u.trace),
                plotY(u.places.front().elevation), colour::kBlack);
  }
  plot.setPenWidth(1);
  for (int i : list) {
    const ExerciseUnit& u = units_[static_cast<size_t>(i)];
    const int ink = u.type == UnitType::Fault ? colour::kBrightWhite
                                              : inkOn(st.layerColor[static_cast<size_t>(u.layer)]);
    for (const UnitPlace& p : placesOf(u))
      plot.text(static_cast<float>(p.column) - 6, plotY(p.elevation) - 7, u.label, ink);
  }
  const auto ventMark = [&](int column, const std::string& label, int ink) {
    // With the ground at plot height 300 the shaft runs from 282 to 298, stopping 2 short of the
    // surface, and the label is placed at 266.
    const float top = plotY(st.surface[static_cast<size_t>(column)]);
    const auto x = static_cast<float>(column);
    plot.line(x, top - 18, x, top - 2, ink);
    plot.line(x - 5, top - 8, x, top - 2, ink);
    plot.line(x + 5, top - 8, x, top - 2, ink);
    plot.text(x - 6, top - 34, label, ink);
  };
  // The key shows the truth alone; the student's marks and wrong pairs are the student's.
  if (!withKey)
    for (const auto& [label, column] : answer_.vents) ventMark(column, label, colour::kLightRed);
  if (withKey)
    for (int i : list)
      if (units_[static_cast<size_t>(i)].type == UnitType::Deposit)
        ventMark(units_[static_cast<size_t>(i)].vent, units_[static_cast<size_t>(i)].label,
                 colour::kYellow);
  // A pair read wrong that the section shows directly (in contact, or a fault's cut): an arrow
  // from the older unit's letter to the younger one's. The pairs that follow only step by step
  // would bury the section in arrows.
  int arrows = 0;
  if (grade_ && !withKey)
    for (const auto& [older, younger] : grade_->wrong) {
      const auto o = static_cast<size_t>(older), y = static_cast<size_t>(younger);
      // The count rises only for pairs that touch, as the first test cuts the second short; from
      // the 41st such pair on, none is drawn.
      if (!reading_.touches[o][y] || ++arrows > kMaxArrows) continue;
      const auto a = placesOf(units_[static_cast<size_t>(older)]);
      const auto b = placesOf(units_[static_cast<size_t>(younger)]);
      // Under the cover a unit can be without a place, and then the arrow has no end to start from
      // or point to.
      if (a.empty() || b.empty()) continue;
      const float x1 = static_cast<float>(a.front().column), y1 = plotY(a.front().elevation);
      const float x2 = static_cast<float>(b.front().column), y2 = plotY(b.front().elevation);
      plot.line(x1, y1, x2, y2, colour::kLightRed);
      const float dx = x2 - x1, dy = y2 - y1;
      // The lower limit of 1 prevents a division by zero when both letters stand on the same
      // point.
      const float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
      const float ux = dx / len, uy = dy / len;
      // The barbs go 12 back along the arrow and 6 to either side. An arrow from (0, 0) to (30,
      // 40) has length 50 and direction (0.6, 0.8), so they end at (27.6, 26.8) and (18, 34).
      plot.line(x2, y2, x2 - 12 * ux + 6 * uy, y2 - 12 * uy - 6 * ux, colour::kLightRed);
      plot.line(x2, y2, x2 - 12 * ux - 6 * uy, y2 - 12 * uy + 6 * ux, colour::kLightRed);
    }
}

void ExerciseSession::connect(Front front) {
  front_ = std::move(front);
  Form& f = program_.form;
  f.mnuExNew.setHandler([this] {
    ExerciseSettings proposed = settings_;
    proposed.seed = freshSeed();
    // Without a dialog the proposal is taken as it stands; an empty result means the user
    // cancelled.
    const auto chosen = front_.ask ? front_.ask(proposed) : std::optional(proposed);
    if (!chosen) return;
    // Unsaved work is settled only when no exercise is present, and after the dialog, so that
    // cancelling there asks nothing more. Refusing to settle it also stops the new exercise.
    if (!present() && !settleUnsavedWork(program_)) return;
    start(*chosen);
  });
  f.mnuExOpen.setHandler([this] {
    const auto path =
        program_.sv.files->openFile(TOVAN_TEXT("Tovan", "Open Exercise"), kExerciseFilter);
    if (!path) return;
    if (!present() && !settleUnsavedWork(program_)) return;
    const Text error = openFrom(*path);
    if (!error.empty())
      program_.message(phrase("Tovan", "Cannot open the exercise %1: %2").arg(*path).arg(error));
  });
  f.mnuExSave.setHandler([this] {
    const auto path =
        program_.sv.files->saveFile(TOVAN_TEXT("Tovan", "Save Exercise"), kExerciseFilter, "tvx");
    if (!path) return;
    const Text error = saveTo(*path);
    if (!error.empty())
      program_.message(phrase("Tovan", "Cannot save the exercise %1: %2").arg(*path).arg(error));
  });
  f.mnuExCheck.setHandler([this] {
    const ExerciseGrade g = check();
    if (front_.graded)
      front_.graded(g);
    else
      program_.message(gradeText(g));
  });
  f.mnuExShow.setHandler([this] {
    showAnswer();
    if (front_.answerShown) front_.answerShown();
  });
  f.mnuExKey.setHandler([this] {
    // Once the key is printed the answer counts as shown, which ends the checking. If it was shown
    // before, showAnswer() does nothing.
    if (front_.printKey && front_.printKey()) showAnswer();
  });
  // Nothing is locked yet; the call sets the exercise's menu items to match the flags.
  lock(false);
}

}  // namespace tovan

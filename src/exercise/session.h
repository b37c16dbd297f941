// An exercise on the section: written, read, answered and graded. Both front ends drive it: the
// window through the Exercise menu and its answer panel, a script through its verbs.
//
// While an exercise is open nothing tells a layer's number, the phase count or the history: the
// controls that would (Save, Undo and Redo, the Parameters menu and Erupt, New, Open and Open
// Sample, the History menu and the history's own views) are disabled until the answer is shown,
// and the readout and the cores name a deposit by its kind, its thickness and its unit's label.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exercise/exercise.h"
#include "exercise/units.h"
#include "model/sim_state.h"
#include "platform/texts.h"

namespace tovan {

class Control;
class Plot;
struct Program;

// A row of a drilled core: the unit's label ("-" for the basement), the deposit kind, its top
// and its thickness in metres as the drill core writes them.
struct DrillRow {
  std::string label;
  std::string kind;
  std::string top;
  std::string thickness;
};

// "LABEL,KIND,TOP_M,THICKNESS_M".
std::string drillLine(const DrillRow& row);

// "Order: 12 of 15 pairs right. Vents: 2 of 3 within 1 km. Score: 78 %".
Text gradeText(const ExerciseGrade& g);

class ExerciseSession {
 public:
  // Paints itself over the pictures the program exports, while its section is on screen.
  explicit ExerciseSession(Program& program);
  ~ExerciseSession();
  ExerciseSession(const ExerciseSession&) = delete;
  ExerciseSession& operator=(const ExerciseSession&) = delete;

  // An exercise is on the section and its answer is not shown yet.
  bool open() const { return open_; }
  // The section on screen is an exercise's, answered or not: once the answer is out, a run, an
  // Undo or another file leaves the exercise behind.
  bool present() const;

  // Writes the exercise's history into the program and opens it; the caller has settled any
  // unsaved work.
  void start(const ExerciseSettings& settings);
  // Forgets the exercise (the section is no longer its own): the controls come back.
  void close();
  // Forgets it once the section is no longer the exercise's.
  void leaveIfGone();

  const ExerciseSettings& settings() const { return settings_; }
  uint64_t seedUsed() const { return seedUsed_; }

  // Every unit of the section, and those a student can list: all of them in the section level,
  // those met by a drilled core in the boreholes level; in label order.
  const std::vector<ExerciseUnit>& units() const { return units_; }
  std::vector<int> listed() const;
  const UnitReading& reading() const { return reading_; }
  const ExerciseUnit* unitLabelled(const std::string& label) const;

  // The columns drilled, in order, and how many cores are left (the boreholes level).
  const std::vector<int>& drilled() const { return drilled_; }
  int coresLeft() const;
  // Drills at `column` (1 to 1280); empty when drilled, else why not.
  Text drill(int column);
  // The core of `column` with units' labels, top down.
  std::vector<DrillRow> core(int column) const;
  // What lies under the pointer, told by kind and thickness: "12.80 km, 1240 m" then
  // "B: Mafic Lava, 60 m thick"; under the cover of the boreholes level only the place.
  std::string readout(int column, float low, float high) const;
  // The same as a composed text, for the window's language.
  Text readoutText(int column, float low, float high) const;
  // Whether column `column` shows (the section level, or near a drilled core).
  bool shows(int column) const;

  // The student's reading. The order holds the listed labels, oldest first: a unit newly met
  // goes on top.
  const ExerciseAnswer& answer() const { return answer_; }
  // Sets the whole order; empty when taken, else why not (a label that is not listed, twice).
  Text setOrder(const std::vector<std::string>& labels);
  // Moves the unit at `index` of the order one place younger (up) or older (down).
  void moveYounger(std::size_t index);
  void moveOlder(std::size_t index);
  // Moves the unit at `from` to `to`, the rest closing up.
  void moveTo(std::size_t from, std::size_t to);
  // Marks the vent of an eruption's deposit at `column`; empty when marked, else why not.
  Text markVent(const std::string& label, int column);

  // Check: the grade of the reading now; the wrong pairs are drawn until the reading changes.
  ExerciseGrade check();
  const std::optional<ExerciseGrade>& lastGrade() const { return grade_; }
  // The answer key: the listed units (with `all`, every unit of the section) oldest first, each
  // with its event ("7 Plinian").
  std::vector<std::pair<std::string, std::string>> key(bool all = false) const;
  // Ends the exercise: the controls come back, the history and time view may be opened.
  void showAnswer();

  // The exercise file of Save Exercise, and reading one to open it; empty when done, else why not.
  Text saveTo(const std::string& path) const;
  Text openFrom(const std::string& path);

  // Draws the cover, the letters, the fault traces, the marked vents and the wrong pairs over the
  // section drawn on `plot`; `key` uncovers the section and letters every unit, with the true
  // vents (the answer key's picture).
  void paintOver(Plot& plot, bool key = false) const;

  // The Exercise menu's handlers. `ask` is the New Exercise dialog (nothing: cancelled); the
  // others are what the front end does around them (a printed key ends the exercise); `changed`
  // follows every change of the exercise (a window redraws its panel and the section).
  struct Front {
    std::function<std::optional<ExerciseSettings>(const ExerciseSettings& proposed)> ask;
    std::function<void(const ExerciseGrade&)> graded;
    std::function<void()> answerShown;
    std::function<bool()> printKey;  // true once printed or written
  };
  void connect(Front front);
  std::function<void()> changed;

  // A seed for a fresh exercise: drawn from the program's generator, so it differs run by run.
  uint64_t freshSeed();

 private:
  void lock(bool on);
  void relist();
  void notify() {
    if (changed) changed();
  }

  Program& program_;
  Front front_;
  bool open_ = false, present_ = false;
  ExerciseSettings settings_;
  std::shared_ptr<const LayerStack> stack_;  // the exercise's section
  uint64_t seedUsed_ = 0;
  std::vector<ExerciseUnit> units_;
  UnitReading reading_;
  std::vector<int> drilled_;
  ExerciseAnswer answer_;
  std::optional<ExerciseGrade> grade_;
  // What the lock disabled, to enable again.
  std::vector<Control*> locked_;
};

}  // namespace tovan

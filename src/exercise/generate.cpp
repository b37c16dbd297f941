/*
 * Plays the automatic cycle through the form's own controls, with the program's services swapped
 * for silent ones and a virtual clock. A hook on the end of each turn counts the turns and clicks
 * Halt when there are enough. If too little of the result is in sight, the section is reset and
 * the next seed tried. Services, hook and options are put back at the end.
 */
#include "exercise/generate.h"

#include <functional>
#include <string>

#include "exercise/units.h"
#include "model/program.h"
#include "model/reset.h"
#include "model/section.h"
#include "platform/quiet_services.h"
#include "platform/virtual_clock.h"

namespace tovan {
namespace {

// The program's own folder and files, but no command-line switches: the reset neither reads
// the sample nor starts a history of its own.
class NoSwitches : public Process {
 public:
  explicit NoSwitches(Process& inner) : inner_(inner) {}
  std::string argumentText() override { return ""; }
  std::string programFolder() override { return inner_.programFolder(); }
  bool fileExists(const std::string& path) override { return inner_.fileExists(path); }
  long long fileLength(const std::string& path) override { return inner_.fileLength(path); }
  void exit() override {}

 private:
  Process& inner_;
};

// Clicks an Options item unless it stands checked.
void choose(Control& item) {
  if (!item.checked()) item.click();
}

}  // namespace

unsigned exerciseKindMask(const ExerciseSettings& settings) {
  unsigned mask = 0;
  // Kind codes 2 and 5 would give 4 + 32 = 36; a kind listed twice sets the same bit again.
  for (EruptionKind kind : settings.kinds) mask |= 1u << kindCode(kind);
  return mask;
}

uint64_t generateExercise(Program& program, const ExerciseSettings& settings,
                          double minVisibleShare) {
  Form& f = program.form;
  const ExerciseSettings s = clampedSettings(settings);

  // These objects live only as long as this call, so program.sv must get `kept` back before it
  // returns.
  VirtualClock clock(program.timer());
  QuietPump pump(clock);
  NullPlot plot;
  NullSound sound;
  NoSwitches process(*program.sv.process);
  const Services kept = program.sv;
  program.sv.pump = &pump;
  program.sv.clock = &clock;
  program.sv.plot = &plot;
  program.sv.sound = &sound;
  program.sv.process = &process;

  // The options as the user left them, to be put back.
  std::vector<Control*> checkedOptions;
  for (Control* c : {&f.mnuFast, &f.mnuInter, &f.mnuSlow, &f.mnuG8, &f.mnuG4, &f.mnuG2,
                     &f.mnuGearth, &f.mnuGvenus, &f.mnuGmars, &f.mnuGmoon})
    if (c->checked()) checkedOptions.push_back(c);
  const bool wasStatic = f.mnuStatic.checked();
  const float speedCal = program.st.speedCal;
  const bool sound0 = f.mnuSound.checked();

  program.autoLimits = {exerciseKindMask(s), s.tectonics};
  int turns = 0;
  const std::function<void()> turnEnded = program.autoTurnEnded;
  // An earlier hook still runs first. The test is >= so that if Halt cannot be reached at the last
  // turn, the next turn's end tries again.
  program.autoTurnEnded = [&] {
    if (turnEnded) turnEnded();
    if (++turns >= s.turns && f.cmdHalt.reachable()) f.cmdHalt.click();
  };

  uint64_t seed = s.seed;
  // The break leaves before ++seed, so `seed` is the one that made the history: starting at 7 and
  // taking the third gives 9.
  for (int attempt = 0; attempt < kExerciseSeedTries; ++attempt, ++seed) {
    resetSimulation(program);
    choose(f.mnuInter);
    choose(f.mnuGearth);
    if (f.mnuStatic.checked()) f.mnuStatic.click();
    program.st.speedCal = 100;
    program.rng.seed(seed);
    f.mnuAuto.click();
    // Without this a second attempt would start with the first one's count and halt at once.
    turns = 0;
    f.cmdErupt.click();
    if (visibleShare(program.st) >= minVisibleShare || attempt + 1 == kExerciseSeedTries) break;
  }

  // The hook refers to locals of this function and must go. The services return before the options
  // and the redraw, so that the redraw reaches the real plot.
  program.autoTurnEnded = turnEnded;
  program.sv = kept;
  for (Control* c : checkedOptions) choose(*c);
  if (f.mnuStatic.checked() != wasStatic) f.mnuStatic.click();
  if (f.mnuSound.checked() != sound0) f.mnuSound.click();
  program.st.speedCal = speedCal;
  redrawSection(program);
  return seed;
}

}  // namespace tovan

// The program as the simulation sees it: the record, the window model, the one random generator
// and the services. Every operation of the program takes a Program and works on what it holds.
#pragma once

#include <functional>
#include <memory>

#include "model/form.h"
#include "model/journal.h"
#include "model/sim_state.h"
#include "model/undo.h"
#include "platform/clock.h"
#include "platform/plot.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/texts.h"

namespace tovan {

struct Services {
  EventPump* pump = nullptr;
  Clock* clock = nullptr;
  Plot* plot = nullptr;
  SoundOutput* sound = nullptr;
  SettingsStore* settings = nullptr;
  MessageBoxes* messages = nullptr;
  Display* display = nullptr;
  Process* process = nullptr;
  FileDialogs* files = nullptr;
  HelpViewer* help = nullptr;
  Printer* printer = nullptr;
  Pictures* pictures = nullptr;
  // The texts in the chosen language; null speaks English.
  Translator* texts = nullptr;
};

// The one place that assembles a front end's services: `set` holds its implementations as the
// members pump, clock, plot, sound, settings, messages, display, process and files, and, where
// the front end has them, help, printer and pictures.
template <class ServiceSet>
Services servicesOf(ServiceSet& set) {
  Services sv;
  sv.pump = &set.pump;
  sv.clock = &set.clock;
  sv.plot = &set.plot;
  sv.sound = &set.sound;
  sv.settings = &set.settings;
  sv.messages = &set.messages;
  sv.display = &set.display;
  sv.process = &set.process;
  sv.files = &set.files;
  if constexpr (requires { set.help; }) sv.help = &set.help;
  if constexpr (requires { set.printer; }) sv.printer = &set.printer;
  if constexpr (requires { set.pictures; }) sv.pictures = &set.pictures;
  if constexpr (requires { set.texts; }) sv.texts = &set.texts;
  return sv;
}

// The display frame the window presents an animation's steps at.
inline constexpr double kDisplayFrameSeconds = 1.0 / 60;

struct Program {
  explicit Program(const Services& services) : sv(services) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  SimState st;
  Form form;
  Random rng;
  Services sv;
  // The schedule of the dike, lava and erosion waits.
  PaceSchedule pacing;
  // The timer reading of the run's first Halt, below 0 when none: the halted mark is kept in
  // sight a while, however soon the run ends.
  double haltedAt = -1;
  // While the dike cools; a second Halt meanwhile has it drawn to its end at once.
  bool cooling = false;
  bool coolAtOnce = false;
  // The message line an OK committed as composed, so that Erupt shows it in the chosen language:
  // the record keeps its English (eruptStatus), which it stands for while the two agree.
  Text eruptStatusShown;
  // Edit > Undo and Redo, and what was last saved or opened.
  UndoStack undoStack;
  // Bursts begun since the program started, by every kind: lets a script halt after the N-th
  // burst of a run, whatever burstNo still holds from an earlier eruption.
  long long burstsBegun = 0;
  // Erosion cycles begun since the program started: lets a script halt in the N-th cycle of a run.
  long long cyclesBegun = 0;
  // The automatic history that the "a" switch starts at start-up; the reset lies below the
  // automatic cycle, so the wiring lends it the operation.
  void (*runAutomaticCycle)(Program&) = nullptr;
  // Called at the end of every full redraw of the section: a view that reads the section (the drill
  // core) follows it from there.
  std::function<void()> sectionRedrawn;
  // Runs as each layer opens, before anything is laid in it: lets a script check the record as
  // the phase before left it.
  std::function<void()> layerOpened;
  // Runs after every turn of an automatic run, before the run tests haltFlag: lets a script that
  // has no hand on Halt end a history where it wants, as a press of Halt there would.
  std::function<void()> autoTurnEnded;

  // Every run recorded, oldest first, and what the driver keeps of the run in progress.
  Journal journal;
  JournalRun journalRun;
  // The points where window events were processed during the simulation (yields and frame
  // waits), counted from the start: a Halt comes at one of them, so a replay can raise it there.
  long long yields = 0;
  // Called by the automatic cycle as one of its intervals ("Faulting", "Erosion") or its
  // eruption (null) begins, and as each ends: the journal makes an event of each.
  std::function<void(const char* interval)> autoPartBegun;
  std::function<void()> autoPartEnded;
  // Called by faulting with the column of each fault's trace as the fault moves the ground.
  std::function<void(int column)> faultTraced;
  // What the automatic cycle may draw: the eruption kinds it may run (bit 1 << kind code) and
  // whether its faulting and erosion intervals may come. An exercise narrows them.
  struct AutoLimits {
    unsigned kinds = kAllAutoKinds;
    bool tectonics = true;
    bool operator==(const AutoLimits&) const = default;
  } autoLimits;
  // Called as an animation presents a frame, before it waits, with how long the run shows it (a
  // display frame of a flight or a column, a pacing wait, an avalanche's sweep): a recording of
  // the run takes its frames from here, at the run's pace, not the machine's.
  std::function<void(double seconds)> framePresented;
  // View > Zoom: the window's text size in percent, 100 to 250; the window follows it through
  // zoomChanged.
  int zoomPercent = 100;
  std::function<void()> zoomChanged;
  // The recording in progress (File > Record Animation), null when none; the handlers own its
  // type.
  std::shared_ptr<struct AnimationRecording> recording;
  // Called once a history read from a file has replaced the journal, the section in place: lets
  // the handlers make again what its events did, which a file does not keep.
  std::function<void()> historyRead;
  // Called after an exported picture of the section is painted, to paint over it what the
  // window shows over the section (an open exercise's letters, and its cover).
  std::function<void(Plot&)> paintOverPicture;

  // Process pending window events once.
  void yield() {
    ++yields;
    sv.pump->processEvents();
  }
  // Wait for the next display frame of an animation, handling events meanwhile.
  void waitForFrame() {
    ++yields;
    if (framePresented) framePresented(kDisplayFrameSeconds);
    sv.pump->waitForFrame();
  }
  double timer() { return sv.clock->timer(); }
  // The texts in the chosen language.
  Translator& texts() {
    static EnglishOnly english;
    return sv.texts ? *sv.texts : english;
  }
  // A modal message with one OK button, titled with the window's caption, in the chosen
  // language: a plain text is translated whole, a composed one with its arguments.
  void message(const std::string& text) { message(Text(kTovan, text)); }
  void message(const Text& text) {
    sv.messages->show(shownCaption(form.Main, texts()), texts().render(text));
  }
  bool switchSet(char letter);
};

}  // namespace tovan

// The journal: one event a run, in the order they ran, with everything the run used and how it
// ended, so that a run can be told, and run again to the same section, from its event alone.
//
// An event's inputs are the panel's fields as its kind shows them (by their history names: vent,
// strength, heim, wind, particles, caldera, diatreme, directed, style, scarptop, scarpbase,
// throw, dip, down), the committed record values the run starts from, the options that change
// what a process computes (speed, gravity, Static Eruption, the speed calibration) and the random
// generator's state. An automatic history makes an event a turn and one for each interval; its
// events are contiguous: each begins where the event before it in the same run ended (the run's
// first at the run's start), so the draws and yields between two processes belong to the later
// one. A Halt is an input too, at the yield (counted from the event's beginning) where it came.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/texts.h"

namespace tovan {

class Control;
struct Form;
struct SimState;
struct KindRow;
struct LayerStack;
struct EventTrace;

// What an event did to the section, for the time view: kept in memory only, never written, and no
// part of what the event is (two events that differ only here are equal). Null when it is not
// known: an event read from a file.
struct JournalTrace {
  std::shared_ptr<const EventTrace> trace;
  bool operator==(const JournalTrace&) const { return true; }
};

// A field as the history names it, with its value as the panel showed it ("0.80", "left").
struct JournalParam {
  std::string name;
  std::string value;
  bool operator==(const JournalParam&) const = default;
};

// The record's committed values a process starts from (what OK or the cycle set), exactly.
struct JournalInputs {
  int ventX = 0;
  float ventKm = 0;
  float strength = 0;
  float heimCoef = 0;
  float windSpeed = 0;
  int nPart = 0;
  int scarpBaseX = 0;
  int caldStage = 0;
  int eruptKind = 0;  // the kind codes 0 to 6
  int lastKind = 0;
  bool operator==(const JournalInputs&) const = default;
};

// Every kind the automatic cycle draws, as bits 1 << kind code (codes 1 to 5).
inline constexpr unsigned kAllAutoKinds = 0x3E;

struct JournalEvent {
  int number = 0;          // from 1, oldest first
  int run = 0;             // the events of one click on Erupt share it (from 1)
  std::string kind;        // "Basaltic Lava" ... as the Parameters menu names it, "Faulting",
                           // "Erosion", "Opened NAME"
  bool automatic = false;  // a turn or interval of an automatic history
  int layer = 0;           // the layer it opened; 0 for none
  std::vector<JournalParam> params;
  // Every field of the two panels as they stood at the beginning, by control name (a check box
  // "0" or "1"): what the automatic cycle's first turn and endPhase read before the cycle sets
  // them, and what a manual run reads beyond its kind's rows.
  std::vector<JournalParam> panel;
  JournalInputs inputs;

  // The options.
  std::string speed;  // "slow", "normal", "fast"
  float speedFactor = 0;
  std::string gravity;  // "8earth" ... "earth" ... "moon", from the Gravity menu
  float gravityValue = 0;
  bool staticEruption = false;
  float speedCal = 0;
  // What the automatic cycle was allowed to draw (an exercise narrows it): the kinds as bits
  // 1 << kind code, and whether faulting and erosion intervals could come.
  unsigned autoKinds = kAllAutoKinds;
  bool autoTectonics = true;

  Random::State rng;  // at the event's beginning

  // How it ended: bursts and cycles begun during it, the yields it took; the yields, counted from
  // its beginning, at which Halt came (empty: it ended by itself; a second Halt hurries the cooling
  // dike).
  long long bursts = 0;
  long long cycles = 0;
  long long yields = 0;  // the yields it took, to its end
  std::vector<long long> halts;
  // A re-run of an earlier event left the ground where this one could not run as it did: it is
  // kept as it was recorded, and ran no more (the next re-run of an earlier event tries it again).
  bool skipped = false;

  JournalTrace trace;

  bool operator==(const JournalEvent&) const = default;
};

// What the driver keeps of a run in progress: where the next event begins (the run's start, or
// the end of the event before it), and the event that is open.
struct JournalRun {
  bool active = false;
  int run = 0;
  long long openIndex = -1;  // the open event's index in the journal; -1 for none
  JournalEvent start;        // options, inputs and generator at the beginning
  long long yields = 0, bursts = 0, cycles = 0;
  int phase = 0;
  // Halts that came before the next event opened, in yields from the beginning.
  std::vector<long long> halts;
  // The layer stack where the next event begins, and the fault traces cut since then.
  std::shared_ptr<const LayerStack> before;
  std::vector<int16_t> faultTraces;
};

class Journal {
 public:
  const std::vector<JournalEvent>& events() const { return events_; }
  std::size_t size() const { return events_.size(); }
  bool empty() const { return events_.empty(); }
  // The newest run's number, 0 before any.
  int lastRun() const { return events_.empty() ? 0 : events_.back().run; }

  void clear() { events_.clear(); }
  // Appends `e`, numbered after the last, and returns it.
  JournalEvent& append(JournalEvent e);
  JournalEvent& at(std::size_t i) { return events_.at(i); }
  // Takes the events from index `from` on out of the journal, oldest first (Undo).
  std::vector<JournalEvent> takeFrom(std::size_t from);
  // Puts taken events back at the end, numbered on (Redo).
  void putBack(std::vector<JournalEvent> tail);
  // A journal read from a file, in place of this one.
  void replace(std::vector<JournalEvent> events) { events_ = std::move(events); }

 private:
  std::vector<JournalEvent> events_;
};

// The kind of an event that opened a file: "Opened NAME".
JournalEvent openedEvent(const std::string& name);
// An event's kind as a person reads it: a kind's name, or "Opened %1" with the file's name.
Text eventKindText(const std::string& kind);
// The kind as the Parameters menu names it, without its access key.
std::string menuName(const KindRow& row);

// What an event records of the window and the record as a run begins: the options, the committed
// inputs and the generator's state; the fields of `row`'s panel, or of the tectonic panel when
// `row` is null and `kind` is "Faulting" (none for erosion).
void recordOptions(JournalEvent& e, const Form& f, const SimState& st, const Random& rng);
void recordFields(JournalEvent& e, const Form& f, const KindRow* row);

// The panel's controls an event keeps at its beginning, in the order they are written.
std::vector<Control*> panelControls(Form& f);
std::vector<const Control*> panelControls(const Form& f);

// The names the history gives the fields, in the order it prints them.
const std::vector<std::string>& paramNames();

}  // namespace tovan

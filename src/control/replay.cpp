#include "control/replay.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "control/driver.h"
#include "model/kind_table.h"
#include "model/program.h"
#include "model/section.h"
#include "model/time_view.h"
#include "model/topo_file.h"
#include "model/topo_format.h"
#include "platform/plot.h"
#include "platform/quiet_services.h"
#include "platform/virtual_clock.h"

namespace tovan {
namespace {

Control* optionNamed(Form& f, const std::string& name) {
  const std::map<std::string, Control Form::*> options{
      {"slow", &Form::mnuSlow},    {"normal", &Form::mnuInter}, {"fast", &Form::mnuFast},
      {"8earth", &Form::mnuG8},    {"4earth", &Form::mnuG4},    {"2earth", &Form::mnuG2},
      {"earth", &Form::mnuGearth}, {"venus", &Form::mnuGvenus}, {"mars", &Form::mnuGmars},
      {"moon", &Form::mnuGmoon}};
  const auto it = options.find(name);
  return it == options.end() ? nullptr : &(f.*(it->second));
}

void restoreInputs(SimState& st, const JournalInputs& in) {
  st.ventX = static_cast<int16_t>(in.ventX);
  st.ventKm = in.ventKm;
  st.strength = in.strength;
  st.heimCoef = in.heimCoef;
  st.windSpeed = in.windSpeed;
  st.nPart = static_cast<int16_t>(in.nPart);
  st.scarpBaseX = static_cast<int16_t>(in.scarpBaseX);
  st.caldStage = static_cast<int16_t>(in.caldStage);
  st.eruptKind = static_cast<EruptionKind>(in.eruptKind);
  st.lastKind = static_cast<EruptionKind>(in.lastKind);
}

void restorePanel(Form& f, const std::vector<JournalParam>& panel) {
  for (const JournalParam& field : panel) {
    Control* c = f.find(field.name);
    if (!c) continue;
    if (c->kind() == Kind::CheckBox || c->kind() == Kind::OptionButton)
      c->setChecked(field.value == "1");
    else
      c->setText(field.value);
  }
}

// The panel's control a history name stands for in an event of `kind`.
Control* fieldNamed(Form& f, const std::string& kind, const std::string& name) {
  if (name == "vent") return kind == "Faulting" ? &f.txtTloc : &f.txtLoc;
  if (name == "strength" || name == "heim") return &f.txtStr;
  if (name == "wind") return &f.txtWind;
  if (name == "particles") return &f.txtPart;
  if (name == "caldera" || name == "diatreme") return &f.chkCaldDiat;
  if (name == "directed") return &f.chkDirected;
  if (name == "scarptop") return &f.txtCtop;
  if (name == "scarpbase") return &f.txtCbase;
  if (name == "throw") return &f.txtMag;
  if (name == "dip") return &f.txtDip;
  if (name == "style") return &f.CaldStyle;
  if (name == "down") return &f.Down;
  return nullptr;
}

// What a field shows for a history value: a list's item by its first word in lower case, as the
// history writes it ("mazama" is "Mazama Type"); empty when the list has no such item. A field
// without a list shows the value itself.
std::string fieldText(const Control& field, const std::string& value) {
  if (field.items().empty()) return value;
  for (const std::string& item : field.items()) {
    std::string word = item.substr(0, item.find(' '));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == value) return item;
  }
  return "";
}

// The options of `e`. Static Eruption first of all: its click takes the kind's check mark away
// and greys the kinds that do not run static.
// Whether an event changed the ground anywhere; false when what it did is not known.
bool movedGround(const JournalTrace& t) {
  if (!t.trace) return false;
  for (std::size_t x = 1; x <= kColumns; ++x)
    if (t.trace->after[x] != t.trace->before[x]) return true;
  return false;
}

void restoreOptions(Program& program, const JournalEvent& e) {
  Form& f = program.form;
  if (f.mnuStatic.checked() != e.staticEruption) f.mnuStatic.click();
  for (const std::string& name : {e.speed, e.gravity})
    if (Control* c = optionNamed(f, name); c && !c->checked()) c->click();
  program.st.speedCal = e.speedCal;
  program.autoLimits = {e.autoKinds, e.autoTectonics};
}

// Chooses the event's kind in the Parameters menu, as a person would; false when it cannot be.
bool chooseKindOf(Form& f, const JournalEvent& e) {
  Control* item = nullptr;
  if (e.automatic)
    item = &f.mnuAuto;
  else if (e.kind == "Faulting" || e.kind == "Erosion")
    item = &f.mnuTec;
  else
    for (const KindRow& row : kindRows())
      if (menuName(row) == e.kind) item = &(f.*row.item);
  if (!item) return false;
  f.mnuPar.click();
  if (!item->reachable()) return false;
  item->click();
  return true;
}

// The OK of the panel the event's kind shows.
Control* okOf(Form& f, const JournalEvent& e) {
  if (e.automatic) return nullptr;
  return e.kind == "Faulting" || e.kind == "Erosion" ? &f.Command2 : &f.Command1;
}

// Raises Halt where the run being made again had it, counting each event's yields from its
// beginning, or once burst `burstLimit` of the run has begun.
class HaltingPump : public EventPump {
 public:
  HaltingPump(Program& program, EventPump& inner) : program_(program), inner_(inner) {}
  void processEvents() override {
    inner_.processEvents();
    check();
  }
  void waitForEvents(double seconds) override { inner_.waitForEvents(seconds); }
  void startFrames() override { inner_.startFrames(); }
  void waitForFrame() override {
    inner_.waitForFrame();
    check();
  }

  std::vector<long long> halts;  // the current event's, from its beginning
  std::size_t next = 0;
  long long base = 0;
  long long burstLimit = -1, burstBase = 0;
  bool burstHalted = false;

 private:
  void check() {
    Control& halt = program_.form.cmdHalt;
    if (burstLimit >= 0) {
      if (!burstHalted && program_.burstsBegun - burstBase >= burstLimit && halt.reachable()) {
        burstHalted = true;
        halt.click();
      }
      return;
    }
    while (next < halts.size() && program_.yields - base == halts[next]) {
      ++next;
      halt.click();
    }
  }
  Program& program_;
  EventPump& inner_;
};

struct RunResult {
  bool ran = false;
  std::size_t events = 0;  // the events it made
};

bool isOption(const std::string& name) {
  return name == "speed" || name == "gravity" || name == "static";
}

// Sets the options `changes` name (speed, gravity, Static Eruption) as the run goes: a turn of
// an automatic run takes them as it begins, the menus still disabled.
void applyOptions(Form& f, const std::vector<JournalParam>& changes) {
  for (const JournalParam& c : changes) {
    if (c.name == "static") {
      f.mnuStatic.setChecked(c.value == "1");
    } else if (isOption(c.name)) {
      if (Control* item = optionNamed(f, c.value); item && !item->checked()) item->click();
    }
  }
}

// The options `changes` name, as `e` recorded them: what the turns after a changed one go on with.
std::vector<JournalParam> recordedOptions(const JournalEvent& e,
                                          const std::vector<JournalParam>& changes) {
  std::vector<JournalParam> recorded;
  for (const JournalParam& c : changes) {
    if (c.name == "speed") recorded.push_back({c.name, e.speed});
    if (c.name == "gravity") recorded.push_back({c.name, e.gravity});
    if (c.name == "static") recorded.push_back({c.name, e.staticEruption ? "1" : "0"});
  }
  return recorded;
}

// Makes the run of `events` (its events, oldest first) again from the first one's inputs, with
// `changes` at its event `changedAt` (from 0): a manual run's are its panel's fields and
// options; a turn or an interval of an automatic run takes changed options as it begins and gives
// them back as it ends, so that the turns after it run as they did. `atEventEnd` is told the index,
// within the run, of each event that ends.
RunResult replayRun(Program& program, const std::vector<JournalEvent>& events,
                    const std::vector<JournalParam>& changes, std::size_t changedAt,
                    const std::function<void(std::size_t)>& atEventEnd) {
  Form& f = program.form;
  const JournalEvent& first = events.front();
  JournalEvent start = first;
  long long burstLimit = -1;
  std::vector<JournalParam> options;
  for (const JournalParam& c : changes) {
    if (c.name == "bursts")
      burstLimit = std::stoll(c.value);
    else if (isOption(c.name))
      options.push_back(c);
  }
  if (changedAt == 0)
    for (const JournalParam& c : options) {
      if (c.name == "speed") start.speed = c.value;
      if (c.name == "gravity") start.gravity = c.value;
      if (c.name == "static") start.staticEruption = c.value == "1";
    }
  RunResult result;
  // The options before the kind, as a person sets them; a panel's option buttons, set, wait for
  // its OK: an automatic run, which has none, is chosen after its panels are set.
  restoreOptions(program, start);
  if (!start.automatic && !chooseKindOf(f, start)) return result;
  // Not restoreEvent: Static Eruption clicked again now would take the kind's check mark away.
  restorePanel(f, start.panel);
  restoreInputs(program.st, start.inputs);
  program.rng.restore(start.rng);
  if (start.automatic && !chooseKindOf(f, start)) return result;
  for (const JournalParam& c : changes)
    if (Control* field = fieldNamed(f, start.kind, c.name)) {
      if (field->kind() == Kind::CheckBox)
        field->setChecked(c.value == "1");
      else
        field->setText(fieldText(*field, c.value));
    }
  if (Control* ok = okOf(f, start)) {
    if (!ok->reachable()) return result;
    ok->click();
    // The record values the run began with, exactly, unless a changed field is to be committed.
    const bool fieldChanged = std::any_of(changes.begin(), changes.end(), [&](const auto& c) {
      return fieldNamed(f, start.kind, c.name) != nullptr;
    });
    if (!fieldChanged) restoreInputs(program.st, start.inputs);
  }
  program.rng.restore(start.rng);
  if (!f.cmdErupt.reachable()) return result;

  HaltingPump pump(program, *program.sv.pump);
  pump.halts = first.halts;
  pump.base = program.yields;
  if (changedAt == 0) {
    pump.burstLimit = burstLimit;
    pump.burstBase = program.burstsBegun;
  }
  EventPump* inner = program.sv.pump;
  program.sv.pump = &pump;
  std::function<void()> ended = program.autoPartEnded;
  std::size_t closed = 0;
  program.autoPartEnded = [&] {
    if (program.journalRun.openIndex < 0) {  // no event is open: nothing ends
      if (ended) ended();
      return;
    }
    // The next event draws from the state it drew from when it was recorded.
    const std::size_t next = closed + 1;
    if (next < events.size()) program.rng.restore(events[next].rng);
    // The changed event begins, or has ended: what it changed is set before the journal marks
    // where the next event begins, so that its event records it.
    if (next == changedAt) {
      applyOptions(f, options);
      pump.burstLimit = burstLimit;
      pump.burstBase = program.burstsBegun;
    }
    if (closed == changedAt && next < events.size())
      applyOptions(f, recordedOptions(events[next], options));
    if (ended) ended();
    if (atEventEnd) atEventEnd(closed);
    ++closed;
    pump.base = program.yields;
    pump.next = 0;
    pump.halts = closed < events.size() ? events[closed].halts : std::vector<long long>{};
  };
  // A Halt that came after a turn, between two events, belongs to no event: the run ended with
  // its last event, so it ends there again.
  std::function<void()> turnEnded = program.autoTurnEnded;
  program.autoTurnEnded = [&] {
    if (turnEnded) turnEnded();
    if (first.automatic && closed >= events.size() && f.cmdHalt.reachable() &&
        program.st.haltFlag == 0)
      f.cmdHalt.click();
  };
  const std::size_t before = program.journal.size();
  eruptClicked(program);
  program.autoTurnEnded = turnEnded;
  program.autoPartEnded = ended;
  program.sv.pump = inner;
  result.ran = true;
  result.events = program.journal.size() - before;
  // The run's last event ends with the run.
  if (atEventEnd && closed < result.events) atEventEnd(closed);
  return result;
}

// The runs of the journal from index `from`, each as the indices of its first and last events.
std::vector<std::pair<std::size_t, std::size_t>> runsFrom(const std::vector<JournalEvent>& all,
                                                          std::size_t from) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t i = from; i < all.size(); ++i) {
    if (runs.empty() || all[i].run != all[runs.back().first].run)
      runs.push_back({i, i});
    else
      runs.back().second = i;
  }
  return runs;
}

std::size_t firstOfRun(const std::vector<JournalEvent>& all, std::size_t i) {
  while (i > 0 && all[i - 1].run == all[i].run) --i;
  return i;
}

bool replayable(const JournalEvent& e) {
  return e.kind.rfind("Opened ", 0) != 0 && !e.skipped;
}

// Puts the section back as it stood before the journal's event `index` and the journal's
// events before it; false when no undo step that old is kept.
bool backTo(Program& program, const std::vector<JournalEvent>& all, std::size_t index,
            std::size_t& replayFrom) {
  const UndoStack::Snapshot* step = program.undoStack.stepBefore(index);
  if (!step) return false;
  replayFrom = step->journalSize;
  program.undoStack.show(program, *step);
  program.journal.replace({all.begin(), all.begin() + static_cast<std::ptrdiff_t>(replayFrom)});
  return true;
}

std::vector<JournalEvent> slice(const std::vector<JournalEvent>& all, std::size_t first,
                                std::size_t last) {
  return {all.begin() + static_cast<std::ptrdiff_t>(first),
          all.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

// Replays, unchanged, the runs of `all` that begin at index `from` and after, before `until`.
void replayUnchanged(Program& program, const std::vector<JournalEvent>& all, std::size_t from,
                     std::size_t until, const std::function<void(std::size_t)>& atEventEnd) {
  for (const auto& [first, end] : runsFrom(all, from)) {
    if (first >= until) break;
    if (!replayable(all[first])) {
      program.journal.append(all[first]);
      continue;
    }
    replayRun(program, slice(all, first, end), {}, 0,
              [&, first = first](std::size_t k) { atEventEnd(first + k); });
  }
}

// A replay that no one watches shows no boxes, as it draws nothing and makes no sound.
class Unseen : public MessageBoxes {
 public:
  void show(const std::string&, const std::string&) override {}
  SaveAnswer askSave(const std::string&, const std::string&) override { return SaveAnswer::Cancel; }
};

// Every control's state, to put the window back as it stood after a replay in place.
struct ControlState {
  Control* control;
  std::string text, caption;
  bool checked, enabled, visible, isDefault;
};

std::vector<ControlState> captureControls(const Form& f) {
  std::vector<ControlState> states;
  for (Control* c : f.all())
    states.push_back(
        {c, c->text(), c->caption(), c->checked(), c->enabled(), c->visible(), c->isDefault()});
  return states;
}

void restoreControls(const std::vector<ControlState>& states) {
  // A field's change handling may write another field: a few passes settle them all.
  for (int pass = 0; pass < 3; ++pass)
    for (const ControlState& s : states) {
      s.control->setText(s.text);
      s.control->setChecked(s.checked);
    }
  for (const ControlState& s : states) {
    s.control->setCaption(s.caption);
    s.control->setEnabled(s.enabled);
    s.control->setVisible(s.visible);
    s.control->setDefault(s.isDefault);
  }
}

}  // namespace

void restoreEvent(Program& program, const JournalEvent& e) {
  Form& f = program.form;
  restoreOptions(program, e);
  restorePanel(f, e.panel);
  restoreInputs(program.st, e.inputs);
  program.rng.restore(e.rng);
}

namespace {

// The file a history began with ("Opened NAME"), when it is at hand: beside the file whose history
// it is, else where File > Open finds a name; null when it is not, or cannot be read.
std::unique_ptr<SimState> openedFile(Program& program, const std::string& name) {
  const std::filesystem::path beside =
      std::filesystem::path(program.st.topoPath).parent_path() / name;
  std::error_code error;
  const std::string path = std::filesystem::is_regular_file(beside, error)
                               ? beside.string()
                               : locateTopoFile(program, name);
  return loadTopoFile(program, name, path).state;
}

}  // namespace

bool traceHistory(Program& program) {
  std::vector<JournalEvent> all = program.journal.events();
  if (all.empty()) return false;
  std::unique_ptr<SimState> opened;
  if (all.front().kind.starts_with("Opened ")) {
    opened = openedFile(program, all.front().kind.substr(7));
    if (!opened) return false;
  }
  // Everything a replay in place moves, to be put back (the record is large: not on the stack).
  const auto kept = std::make_unique<const SimState>(program.st);
  const SimState& st = *kept;
  const std::vector<ControlState> controls = captureControls(program.form);
  const Random::State rng = program.rng.state();
  const long long yields = program.yields, bursts = program.burstsBegun,
                  cycles = program.cyclesBegun;
  const double haltedAt = program.haltedAt;
  const Services sv = program.sv;
  std::function<void()> redrawn = std::move(program.sectionRedrawn);
  program.sectionRedrawn = nullptr;
  VirtualClock clock(program.timer());
  QuietPump pump(clock);
  NullPlot plot;
  NullSound sound;
  Unseen messages;
  program.sv.pump = &pump;
  program.sv.clock = &clock;
  program.sv.plot = &plot;
  program.sv.sound = &sound;
  program.sv.messages = &messages;

  // The empty section a New leaves, or the file the history began with as an Open leaves it.
  program.st.layerStack().clear();
  program.st.ventX = 0;
  if (opened) {
    program.st.layerStack() = opened->layerStack();
    program.st.ventX = opened->ventX;
    for (int x = 1; x <= kColumns; ++x)
      program.st.surface[static_cast<size_t>(x)] = program.st.layerTop(x, program.st.curPhase);
  }
  program.st.ventKm = static_cast<float>(program.st.ventX) / 50.0f;
  program.st.lastKind = EruptionKind::None;
  program.st.caldLeft = program.st.caldRight = 0;
  program.st.autoStartPhase = 0;
  program.journal.clear();
  replayUnchanged(program, all, 0, all.size(), [](std::size_t) {});
  const std::vector<JournalEvent>& made = program.journal.events();
  // As a file keeps it: a file's elevations are rounded.
  const bool same = made.size() == all.size() && writeTopo(program.st) == writeTopo(st);
  if (same)
    for (std::size_t i = 0; i < all.size(); ++i) all[i].trace = made[i].trace;

  program.sv = sv;
  program.journal.replace(std::move(all));
  program.sectionRedrawn = std::move(redrawn);
  program.st = st;
  redrawSection(program);
  // The window as it stood, its texts over what the redraw wrote; the record once more after the
  // fields' change handling.
  restoreControls(controls);
  program.st = st;
  program.rng.restore(rng);
  program.yields = yields;
  program.burstsBegun = bursts;
  program.cyclesBegun = cycles;
  program.haltedAt = haltedAt;
  return same;
}

Text HistoryView::show(Program& program, int number) {
  const std::vector<JournalEvent> all = program.journal.events();
  if (viewing()) back(program);
  if (number < 1 || static_cast<std::size_t>(number) > all.size())
    return phrase("Tovan", "there is no event %1").arg(std::to_string(number));
  const std::size_t index = static_cast<std::size_t>(number) - 1;
  UndoStack::Snapshot now = program.undoStack.capture(program);
  JournalEvent inputs;
  recordOptions(inputs, program.form, program.st, program.rng);
  std::size_t from = 0;
  // A file opened is no run: the step of the run after it holds its section.
  std::size_t bound = firstOfRun(all, index);
  if (!replayable(all[index]) && !program.undoStack.stepBefore(bound)) bound = index + 1;
  if (!backTo(program, all, bound, from))
    return phrase("Tovan", "the section before event %1 is no longer kept")
        .arg(std::to_string(number));
  std::optional<UndoStack::Snapshot> viewed;
  if (from == index + 1) viewed = program.undoStack.capture(program);
  replayUnchanged(program, all, from, index + 1, [&](std::size_t i) {
    if (i == index) viewed = program.undoStack.capture(program);
  });
  program.journal.replace(all);
  if (viewed) program.undoStack.show(program, *viewed);
  now_ = std::move(now);
  nowInputs_ = std::move(inputs);
  event_ = number;
  return {};
}

void HistoryView::showMade(Program& program, int number, const UndoStack::Snapshot& section) {
  if (!now_) {
    now_ = program.undoStack.capture(program);
    recordOptions(nowInputs_, program.form, program.st, program.rng);
  }
  program.undoStack.show(program, section);
  event_ = number;
}

void HistoryView::back(Program& program) {
  if (!now_) return;
  program.undoStack.show(program, *now_);
  restoreEvent(program, nowInputs_);
  now_.reset();
  event_ = 0;
}

MadeSections sectionsAfterEvents(Program& program) {
  MadeSections made;
  const std::vector<JournalEvent> all = program.journal.events();
  // The oldest run whose section before it is still kept.
  std::size_t first = 0;
  while (first < all.size() && !program.undoStack.stepBefore(first)) ++first;
  if (first == all.size()) return made;
  const UndoStack::Snapshot now = program.undoStack.capture(program);
  JournalEvent inputs;
  recordOptions(inputs, program.form, program.st, program.rng);
  std::size_t from = 0;
  backTo(program, all, first, from);
  // A file opened just before it is no run: the section as it stands is its section.
  if (from == first && first > 0 && !replayable(all[first - 1])) --first;
  made.first = static_cast<int>(first) + 1;
  std::vector<std::optional<UndoStack::Snapshot>> sections(all.size() - first);
  if (from > first) sections.front() = program.undoStack.capture(program);
  replayUnchanged(program, all, from, all.size(), [&](std::size_t i) {
    if (i >= first) sections[i - first] = program.undoStack.capture(program);
  });
  // An event that ran no more (skipped, or a file opened after the first) left the section as
  // the event before it did.
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (!sections[i])
      sections[i] = i > 0 ? made.sections.back() : program.undoStack.capture(program);
    made.sections.push_back(std::move(*sections[i]));
  }
  program.journal.replace(all);
  program.undoStack.show(program, now);
  restoreEvent(program, inputs);
  return made;
}

RerunResult rerun(Program& program, int number, const std::vector<JournalParam>& changes) {
  RerunResult result;
  const std::vector<JournalEvent> all = program.journal.events();
  if (number < 1 || static_cast<std::size_t>(number) > all.size()) {
    result.error = phrase("Tovan", "there is no event %1").arg(std::to_string(number));
    return result;
  }
  const std::size_t index = static_cast<std::size_t>(number) - 1;
  const JournalEvent& e = all[index];
  if (!replayable(e)) {
    result.error = phrase("Tovan", "event %1 cannot be run again").arg(std::to_string(number));
    return result;
  }
  const std::size_t first = firstOfRun(all, index);
  for (const JournalParam& c : changes) {
    const bool option = isOption(c.name);
    const bool field = std::any_of(e.params.begin(), e.params.end(),
                                   [&](const JournalParam& p) { return p.name == c.name; });
    if (c.name == "bursts") {
      if (c.value.empty() || c.value.find_first_not_of("0123456789") != std::string::npos ||
          c.value.size() > 9) {
        result.error = phrase("Tovan", "'bursts' needs a whole number, not '%1'").arg(c.value);
        return result;
      }
    } else if (c.name == "speed" || c.name == "gravity") {
      if (!optionNamed(program.form, c.value)) {
        result.error = phrase("Tovan", "no %1 '%2'").arg(c.name).arg(c.value);
        return result;
      }
    } else if (c.name == "static" && c.value != "0" && c.value != "1") {
      result.error = phrase("Tovan", "'static' is 0 or 1, not '%1'").arg(c.value);
      return result;
    } else if (!option && !(field && !e.automatic && fieldNamed(program.form, e.kind, c.name))) {
      result.error = phrase("Tovan", "event %1 has no field '%2' a re-run can change")
                         .arg(std::to_string(number))
                         .arg(c.name);
      return result;
    } else if (!option && fieldText(*fieldNamed(program.form, e.kind, c.name), c.value).empty()) {
      result.error = phrase("Tovan", "no %1 '%2'").arg(c.name).arg(c.value);
      return result;
    }
  }

  UndoStack::Snapshot before = program.undoStack.capture(program);
  before.journal = all;
  // The speed and gravity chosen now stay chosen: the replayed runs set their own as they go.
  JournalEvent options;
  recordOptions(options, program.form, program.st, program.rng);
  auto keepOptions = [&] {
    for (const std::string& name : {options.speed, options.gravity})
      if (Control* c = optionNamed(program.form, name); c && !c->checked()) c->click();
    program.st.speedCal = options.speedCal;
    program.autoLimits = {};
  };
  std::size_t from = 0;
  if (!backTo(program, all, first, from)) {
    result.error = phrase("Tovan", "the section before event %1 is no longer kept")
                       .arg(std::to_string(number));
    return result;
  }
  replayUnchanged(program, all, from, first, [](std::size_t) {});
  const auto runs = runsFrom(all, first);
  for (std::size_t r = 0; r < runs.size(); ++r) {
    std::vector<JournalEvent> events = slice(all, runs[r].first, runs[r].second);
    if (events.front().kind.starts_with("Opened ")) {
      for (const JournalEvent& kept : events) program.journal.append(kept);
      continue;
    }
    // An event an earlier re-run skipped is tried again: the ground it found may be back.
    for (JournalEvent& tried : events) tried.skipped = false;
    const std::size_t changedAt = r == 0 ? index - first : 0;
    const UndoStack::Snapshot beforeRun = program.undoStack.capture(program);
    const std::size_t journalBefore = program.journal.size();
    const RunResult made =
        replayRun(program, events, r == 0 ? changes : std::vector<JournalParam>{}, changedAt,
                  [](std::size_t) {});
    if (r == 0) {
      if (made.ran) {
        // The rest of its own run after the event re-run.
        if (made.events > changedAt + 1)
          result.replayed += static_cast<int>(made.events - changedAt - 1);
        continue;
      }
      program.undoStack.show(program, before);
      program.journal.replace(all);
      keepOptions();
      result.error =
          phrase("Tovan", "event %1 cannot run with these values").arg(std::to_string(number));
      return result;
    }
    // A manual run that laid a layer and now lays none (the layers ran out sooner), or that
    // changed the ground and now leaves it as it found it (a collapse whose scarp no longer
    // stands), did not run as it did.
    const JournalEvent& was = events.front();
    const JournalTrace& now = program.journal.events().back().trace;
    const bool manualRun = made.events == 1 && !was.automatic;
    const bool layerLost =
        manualRun && was.layer != 0 && program.journal.events().back().layer == 0;
    const bool groundLost =
        manualRun && movedGround(was.trace) && now.trace != nullptr && !movedGround(now);
    std::size_t ranAsBefore = layerLost || groundLost ? 0 : std::min(made.events, events.size());
    // A run that did not run as it did, or could not begin (its OK may have committed values),
    // is taken back, so that the section is what the history says it is.
    if (ranAsBefore == 0) {
      program.undoStack.show(program, beforeRun);
      program.journal.takeFrom(journalBefore);
    }
    // What the run no longer reached (a layer limit reached sooner), could not begin at all, or
    // lost, stays in the history as it was, marked.
    for (std::size_t k = ranAsBefore; k < events.size(); ++k) {
      JournalEvent kept = events[k];
      kept.skipped = true;
      kept.trace = {};  // it did nothing
      program.journal.append(std::move(kept));
      ++result.skipped;
    }
    result.replayed += static_cast<int>(ranAsBefore);
  }
  keepOptions();
  program.undoStack.recordRerun(program, std::move(before), first);
  return result;
}

}  // namespace tovan

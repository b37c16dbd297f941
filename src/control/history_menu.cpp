#include "control/history_menu.h"

#include <algorithm>

#include "control/journal_recorder.h"
#include "model/kind_table.h"
#include "model/program.h"
#include "model/section.h"
#include "platform/virtual_clock.h"

namespace tovan {
namespace {

// What the title, the message line and the messages say.
constexpr const char* kNoHistory =
    TOVAN_TEXT("Tovan", "There is no history yet: every run of Erupt adds to it.");
constexpr const char* kChooseFirst = TOVAN_TEXT(
    "Tovan",
    "Choose an event in View > History or View > Time View first: Re-run from Here runs it again.");

Text viewingLine(int number, int events, const std::string& kind) {
  return phrase("Tovan",
                "Viewing the section just after event %1 of %2 (%3). Esc or History > Back to Now "
                "returns.")
      .arg(std::to_string(number))
      .arg(std::to_string(events))
      .arg(eventKindText(kind));
}

Text replayLine(int number, int events, const std::string& kind) {
  return phrase("Tovan", "Replay: event %1 of %2 (%3). Halt stops it here.")
      .arg(std::to_string(number))
      .arg(std::to_string(events))
      .arg(eventKindText(kind));
}

// The services a replay runs on: the window's while `live` says so, else none: no events
// handled, no waits, no sound, no drawing. The section is drawn once, when they are put back.
class ReplayServices {
 public:
  ReplayServices(Program& program, std::function<bool()> live, bool& inEvents)
      : program_(program),
        saved_(program.sv),
        live_(std::move(live)),
        pump_(*this, *saved_.pump, inEvents),
        clock_(*this, *saved_.clock),
        sound_(*this, *saved_.sound),
        plot_(*this, *saved_.plot) {
    program.sv.pump = &pump_;
    program.sv.clock = &clock_;
    program.sv.sound = &sound_;
    program.sv.plot = &plot_;
  }
  ~ReplayServices() {
    program_.sv = saved_;
    redrawSection(program_);
  }
  ReplayServices(const ReplayServices&) = delete;
  ReplayServices& operator=(const ReplayServices&) = delete;

  // The first time the window's services are taken, the section as the replay has made it is
  // drawn: the animation starts from the section before its event.
  bool live() {
    const bool on = live_ && live_();
    if (on && !drawn_) {
      drawn_ = true;
      // Painted, not redrawn: a redraw yields, and the event's yields are counted.
      Plot& plot = *saved_.plot;
      plot.setPersistent(true);
      paintSection(program_.st, plot, aidsOf(program_.form));
      plot.setPersistent(false);
    }
    return on;
  }

 private:
  class Pump : public EventPump {
   public:
    Pump(ReplayServices& s, EventPump& inner, bool& inEvents)
        : s_(s), inner_(inner), inEvents_(inEvents) {}
    void processEvents() override {
      forward([&] { inner_.processEvents(); });
    }
    void waitForEvents(double seconds) override {
      forward([&] { inner_.waitForEvents(seconds); });
    }
    void startFrames() override {
      if (s_.live()) inner_.startFrames();
    }
    void waitForFrame() override {
      forward([&] { inner_.waitForFrame(); });
    }

   private:
    template <typename F>
    void forward(F f) {
      if (!s_.live()) return;
      const bool was = inEvents_;
      inEvents_ = true;
      f();
      inEvents_ = was;
    }
    ReplayServices& s_;
    EventPump& inner_;
    bool& inEvents_;
  };
  // Runs on from the window's time once the window is left, so a wait measured across the
  // change ends as it would have.
  class Clock : public tovan::Clock {
   public:
    Clock(ReplayServices& s, tovan::Clock& inner) : s_(s), inner_(inner) {}
    double timer() override { return follow() ? inner_.timer() : virtual_.now; }
    void sleep(double seconds) override {
      if (follow())
        inner_.sleep(seconds);
      else
        virtual_.advance(seconds);
    }

   private:
    bool follow() {
      const bool live = s_.live();
      if (!live && wasLive_) virtual_.now = inner_.timer();
      wasLive_ = live;
      return live;
    }
    ReplayServices& s_;
    tovan::Clock& inner_;
    VirtualClock virtual_;
    bool wasLive_ = true;
  };
  class Sound : public SoundOutput {
   public:
    Sound(ReplayServices& s, SoundOutput& inner) : s_(s), inner_(inner) {}
    int outputDeviceCount() override { return inner_.outputDeviceCount(); }
    void play(const std::string& path, bool loop) override {
      if (s_.live()) inner_.play(path, loop);
    }
    void stop() override { inner_.stop(); }

   private:
    ReplayServices& s_;
    SoundOutput& inner_;
  };
  // The size and the way of drawing are the window's, so that what is drawn would be the same.
  class Surface : public Plot {
   public:
    Surface(ReplayServices& s, Plot& inner) : s_(s), inner_(inner) {}
    void setPersistent(bool on) override {
      if (s_.live()) inner_.setPersistent(on);
    }
    void clear() override {
      if (s_.live()) inner_.clear();
    }
    void setPenWidth(int width) override {
      if (s_.live()) inner_.setPenWidth(width);
    }
    void line(float x1, float y1, float x2, float y2, int color) override {
      if (s_.live()) inner_.line(x1, y1, x2, y2, color);
    }
    void box(float x1, float y1, float x2, float y2, int color) override {
      if (s_.live()) inner_.box(x1, y1, x2, y2, color);
    }
    void point(float x, float y, int color) override {
      if (s_.live()) inner_.point(x, y, color);
    }
    void text(float x, float y, std::string_view text, int color) override {
      if (s_.live()) inner_.text(x, y, text, color);
    }
    int pixelWidth() const override { return inner_.pixelWidth(); }
    int pixelHeight() const override { return inner_.pixelHeight(); }
    void devicePixel(int column, int row, int color) override {
      if (s_.live()) inner_.devicePixel(column, row, color);
    }
    void fillRuns(int column0, int column1, const PixelRun* runs, size_t count) override {
      if (s_.live()) inner_.fillRuns(column0, column1, runs, count);
    }
    bool fillsRuns() const override { return inner_.fillsRuns(); }

   private:
    ReplayServices& s_;
    Plot& inner_;
  };

  Program& program_;
  Services saved_;
  std::function<bool()> live_;
  bool drawn_ = false;
  Pump pump_;
  Clock clock_;
  Sound sound_;
  Surface plot_;
};

bool under(const Control* c, const Control& root) {
  for (; c; c = c->parent())
    if (c == &root) return true;
  return false;
}

// The Parameters menu's item that runs an event's kind; null for an automatic event, a file
// opened, and a kind no item runs.
Control* kindItem(Form& f, const JournalEvent& e) {
  if (e.automatic) return nullptr;
  if (e.kind == "Faulting" || e.kind == "Erosion") return &f.mnuTec;
  for (const KindRow& row : kindRows())
    if (menuName(row) == e.kind) return &(f.*row.item);
  return nullptr;
}

const KindRow* kindRowOf(const JournalEvent& e) {
  for (const KindRow& row : kindRows())
    if (menuName(row) == e.kind) return &row;
  return nullptr;
}

}  // namespace

// The window's states before a view began: put back as it ends. The panels' fields and the
// record's values come back with the view's own inputs.
struct HistoryMenu::Saved {
  struct State {
    Control* control;
    bool enabled, visible, checked, isDefault;
    std::string caption, text;
  };
  std::vector<State> states;
  std::string title;
  std::string activity;  // what the activity panel said: the past's counters are no news

  // What a person may set while viewing (the options, the views, the pace) is theirs: the
  // items of those menus are left as they are, the menus themselves not.
  explicit Saved(Form& f) : title(f.Main.caption()), activity(f.activityPanel.text()) {
    const Control* own[] = {&f.mnuOpt, &f.mnuView, &f.mnuHist, &f.mnuExer, &f.mnuHelp};
    for (Control* c : f.all()) {
      if (c == &f.Main || !under(c, f.Main)) continue;
      if (std::any_of(std::begin(own), std::end(own),
                      [c](const Control* menu) { return c != menu && under(c, *menu); }))
        continue;
      states.push_back(
          {c, c->enabled(), c->visible(), c->checked(), c->isDefault(), c->caption(), c->text()});
    }
  }
  void restore(Form& f) const {
    f.Main.setCaption(title);
    for (const State& s : states) {
      Control& c = *s.control;
      c.setCaption(s.caption);
      c.setEnabled(s.enabled);
      c.setVisible(s.visible);
      c.setDefault(s.isDefault);
      if (c.kind() == Kind::MenuItem) c.setChecked(s.checked);  // a mark only
      if (c.kind() == Kind::StatusPanel && &c != &f.statusBar1[0] && &c != &f.statusBar1[1])
        c.setText(s.text);
    }
  }
};

HistoryMenu::HistoryMenu(Program& program) : program_(program) {
  Form& f = program.form;
  f.mnuHistory.setHandler([this] {
    if (openHistory) openHistory();
  });
  f.mnuTimeView.setHandler([this] {
    if (openTimeView) openTimeView();
  });
  f.mnuReplay.setHandler([this] { replay(); });
  f.mnuRerun.setHandler([this] { rerunFromHere(); });
  f.mnuNow.setHandler([this] { backToNow(); });
  Control* paces[] = {&f.mnuPaceSlow, &f.mnuPaceNormal, &f.mnuPaceFast, &f.mnuPaceKey};
  for (Control* pace : paces)
    pace->setHandler([pace, paces] {
      for (Control* other : paces) other->setChecked(other == pace);
    });
  f.mnuPaceNormal.setChecked(true);
  f.mnuNow.setEnabled(false);
  // Erupt and Halt are borrowed by a replay and a re-run, and a panel closed or a kind chosen
  // again gives up a re-run from here; each hands on to the handler it replaces.
  auto wrap = [this](Control& c, std::function<void(const Control::Handler&)> first) {
    originals_.emplace_back(&c, c.handler());
    c.setHandler([inner = c.handler(), first] { first(inner); });
  };
  wrap(f.cmdErupt, [this](const Control::Handler& inner) { eruptClicked(inner); });
  wrap(f.cmdHalt, [this](const Control::Handler& inner) { haltClicked(inner); });
  std::vector<Control*> givingUp{&f.Command3, &f.Command4, &f.mnuTec, &f.mnuAuto};
  for (const KindRow& row : kindRows()) givingUp.push_back(&(f.*row.item));
  for (Control* c : givingUp)
    wrap(*c, [this](const Control::Handler& inner) {
      dropPending();
      if (inner) inner();
    });
}

HistoryMenu::~HistoryMenu() {
  Form& f = program_.form;
  for (Control* c : {&f.mnuHistory, &f.mnuTimeView, &f.mnuReplay, &f.mnuRerun, &f.mnuNow,
                     &f.mnuPaceSlow, &f.mnuPaceNormal, &f.mnuPaceFast, &f.mnuPaceKey})
    c->setHandler(nullptr);
  for (auto& [control, handler] : originals_) control->setHandler(handler);
}

void HistoryMenu::dropPending() {
  if (!pending_) return;
  pending_ = 0;
  program_.form.Main.setCaption(pendingCaption_);
}

void HistoryMenu::notify() {
  if (changed) changed();
}

void HistoryMenu::enterView() {
  if (saved_) return;
  timeView_ = journalTimeView(program_);  // against the section now, kept for the view
  saved_ = std::make_unique<Saved>(program_.form);
}

void HistoryMenu::leaveView() {
  if (!saved_) return;
  saved_->restore(program_.form);
  saved_.reset();
  program_.form.mnuNow.setEnabled(false);
}

void HistoryMenu::showViewing(const Text& line) {
  Form& f = program_.form;
  // A view only: what would change the section is greyed until the section now comes back.
  for (Control* c : {&f.mnuNew, &f.mnuOpen, &f.mnuSample, &f.mnuSave, &f.mnuUndo, &f.mnuRedo,
                     &f.mnuPar, &f.Change, &f.Tectonic, &f.cmdErupt})
    c->setEnabled(false);
  f.cmdErupt.setDefault(false);
  f.mnuNow.setEnabled(true);
  f.Main.setCaption(phrase("Tovan", "%1 - viewing event %2")
                        .arg(Text(kTovan, saved_->title))
                        .arg(std::to_string(chosen())));
  f.messageLine.setText(line);
  f.activityPanel.setText(saved_->activity);
}

Text HistoryMenu::choose(int number) {
  if (replaying_) {
    replayChoice_ = number > 0 ? number : static_cast<int>(program_.journal.size());
    stop_ = true;
    return {};
  }
  if (rerunning_ || program_.journalRun.active) return {};  // a run is under way
  dropPending();
  const int events = static_cast<int>(program_.journal.size());
  if (view_.viewing() && number == chosen()) return {};
  if (number <= 0 || number == events) {
    backToNow();
    selected_ = number > 0 ? number : 0;
    return {};
  }
  if (number > events) return phrase("Tovan", "there is no event %1").arg(std::to_string(number));
  enterView();
  // The runs are made again through the controls as they were: the view's greying lifted.
  saved_->restore(program_.form);
  Text error;
  {
    const ReplayServices headless(program_, nullptr, inEvents_);
    error = view_.show(program_, number);
  }
  if (!error.empty()) {
    if (!view_.viewing()) leaveView();
    program_.form.messageLine.setText(
        phrase("Tovan", "Cannot show event %1: %2.").arg(std::to_string(number)).arg(error));
    notify();
    return error;
  }
  showViewing(viewingLine(number, events, program_.journal.events()[number - 1].kind));
  selected_ = number;
  notify();
  return {};
}

void HistoryMenu::backToNow() {
  if (replaying_) {
    stop_ = true;
    replayChoice_ = static_cast<int>(program_.journal.size());
    return;
  }
  selected_ = 0;
  if (!view_.viewing()) return;
  view_.back(program_);
  leaveView();
  notify();
}

bool HistoryMenu::waitStep(double seconds) {
  Form& f = program_.form;
  const bool byKey = f.mnuPaceKey.checked();
  next_ = false;
  Clock& clock = *program_.sv.clock;
  double last = clock.timer(), waited = 0;
  while (!stop_ && f.Main.visible()) {
    if (byKey ? next_ : waited >= seconds) return true;
    const double left = byKey ? 0.25 : seconds - waited;
    program_.sv.pump->waitForEvents(left);
    // Events are handled as they come; between them the wait sleeps a little.
    if (!stop_ && !next_) clock.sleep(std::min(0.02, left));
    const double now = clock.timer();
    waited += now >= last ? now - last : now + kSecondsPerDay - last;
    last = now;
  }
  return false;
}

void HistoryMenu::replay() {
  if (replaying_ || rerunning_) return;
  dropPending();
  Form& f = program_.form;
  const int events = static_cast<int>(program_.journal.size());
  if (events == 0) {
    f.messageLine.setText(Text(kTovan, kNoHistory));
    return;
  }
  const bool wasViewing = view_.viewing();
  enterView();
  saved_->restore(f);
  MadeSections made;
  {
    const ReplayServices headless(program_, nullptr, inEvents_);
    if (wasViewing) view_.back(program_);
    made = sectionsAfterEvents(program_);
  }
  if (made.first == 0) {
    leaveView();
    f.messageLine.setText(phrase("Tovan", "The sections of this history are no longer kept."));
    return;
  }
  const double seconds = f.mnuPaceSlow.checked()   ? kReplaySlow
                         : f.mnuPaceFast.checked() ? kReplayFast
                                                   : kReplayNormal;
  const bool byKey = f.mnuPaceKey.checked();
  const std::string eruptCaption = f.cmdErupt.caption();
  replaying_ = true;
  stop_ = false;
  replayChoice_ = 0;
  bool ended = true;
  for (std::size_t k = 0; k < made.sections.size(); ++k) {
    const int number = made.first + static_cast<int>(k);
    view_.showMade(program_, number, made.sections[k]);
    showViewing(replayLine(number, events, program_.journal.events()[number - 1].kind));
    // Halt stops it where it is; a key a step: Erupt, which Enter presses, is the next step.
    f.cmdHalt.setEnabled(true);
    if (byKey) {
      f.cmdErupt.setCaption(TOVAN_TEXT("Tovan", "Next"));
      f.cmdErupt.setEnabled(true);
      f.cmdErupt.setDefault(true);
    } else {
      f.cmdHalt.setDefault(true);
    }
    notify();
    const bool last = k + 1 == made.sections.size();
    if (!waitStep(last ? 0 : seconds) && !last) {
      ended = false;
      break;
    }
  }
  replaying_ = false;
  f.cmdErupt.setCaption(eruptCaption);
  f.cmdHalt.setEnabled(false);
  f.cmdHalt.setDefault(false);
  const int choice = replayChoice_;
  if (ended) {
    backToNow();
  } else {
    showViewing(viewingLine(chosen(), events, program_.journal.events()[chosen() - 1].kind));
    notify();
  }
  if (choice) choose(choice);
}

void HistoryMenu::rerunFromHere() {
  if (replaying_ || rerunning_) return;
  dropPending();
  Form& f = program_.form;
  // The event viewed, or the last one chosen (the section now).
  const int number = view_.viewing()                                          ? chosen()
                     : selected_ <= static_cast<int>(program_.journal.size()) ? selected_
                                                                              : 0;
  if (number == 0) {
    program_.message(kChooseFirst);
    return;
  }
  const std::vector<JournalEvent>& all = program_.journal.events();
  const JournalEvent e = all[static_cast<std::size_t>(number) - 1];
  Control* item = kindItem(f, e);
  const bool firstOfRun = number == 1 || all[static_cast<std::size_t>(number) - 2].run != e.run;
  if (!item || !firstOfRun || e.skipped) {
    program_.message(
        phrase("Tovan",
               "Event %1 (%2) has no panel to run it again from: Re-run from Here "
               "runs an eruption, a fault or an erosion chosen in the Parameters menu.")
            .arg(std::to_string(number))
            .arg(eventKindText(e.kind)));
    return;
  }
  backToNow();
  f.mnuPar.click();
  if (!item->reachable()) {
    program_.message(
        phrase("Tovan", "The Parameters menu does not offer %1 now.").arg(eventKindText(e.kind)));
    return;
  }
  // What an undo step keeps of the record, as it stands before the panel moves it.
  nowVent_ = {program_.st.ventX, program_.st.ventKm, program_.st.lastKind};
  item->click();
  // The options, the panel, the committed values and the generator as the event began.
  restoreEvent(program_, e);
  pending_ = number;
  pendingCaption_ = f.Main.caption();
  f.Main.setCaption(phrase("Tovan", "%1 - re-run of event %2")
                        .arg(Text(kTovan, pendingCaption_))
                        .arg(std::to_string(number)));
  f.messageLine.setText(
      phrase("Tovan", "Re-run of event %1 (%2): change what it used, press OK, then Erupt.")
          .arg(std::to_string(number))
          .arg(eventKindText(e.kind)));
  notify();
}

void HistoryMenu::eruptClicked(const Control::Handler& erupt) {
  if (replaying_) {
    next_ = true;
    return;
  }
  if (pending_) {
    const int number = pending_;
    dropPending();
    const JournalEvent& e = program_.journal.events()[static_cast<std::size_t>(number) - 1];
    Form& f = program_.form;
    Control* item = kindItem(f, e);
    const bool tectonic = item == &f.mnuTec;
    // Still the event's panel: a person who closed it or chose another kind runs as usual.
    const bool same = item && item->checked() && (tectonic ? f.Tectonic : f.Change).visible() &&
                      (!tectonic || f.opFault.checked() == (e.kind == "Faulting"));
    if (same) {
      pending_ = number;
      runRerun();
      return;
    }
  }
  if (erupt) erupt();
  selected_ = 0;
  notify();
}

void HistoryMenu::haltClicked(const Control::Handler& halt) {
  if (replaying_) {
    stop_ = true;
    return;
  }
  // A person's Halt during a re-run's animation does not change how the event ends: the rest
  // of it, and every later event, run at once.
  if (rerunning_ && inEvents_) {
    hurry_ = true;
    return;
  }
  if (halt) halt();
}

void HistoryMenu::runRerun() {
  Form& f = program_.form;
  const int number = pending_;
  const std::size_t index = static_cast<std::size_t>(number) - 1;
  const JournalEvent e = program_.journal.events()[index];
  // What the panel and the options hold now that differs from what the event used.
  JournalEvent now;
  now.kind = e.kind;
  recordOptions(now, f, program_.st, program_.rng);
  recordFields(now, f, kindRowOf(e));
  std::vector<JournalParam> changes;
  for (const JournalParam& p : now.params) {
    const auto was = std::find_if(e.params.begin(), e.params.end(),
                                  [&](const JournalParam& q) { return q.name == p.name; });
    if (was == e.params.end() || was->value != p.value) changes.push_back(p);
  }
  if (now.speed != e.speed) changes.push_back({"speed", now.speed});
  if (now.gravity != e.gravity) changes.push_back({"gravity", now.gravity});
  if (now.staticEruption != e.staticEruption)
    changes.push_back({"static", now.staticEruption ? "1" : "0"});
  // Changed, a halted run still ends as the original did: at the same burst.
  if (!changes.empty() && !e.halts.empty() && e.bursts > 0)
    changes.push_back({"bursts", std::to_string(e.bursts)});

  // One Undo brings back the section as it stood before Re-run from Here moved the vent.
  program_.st.ventX = nowVent_.ventX;
  program_.st.ventKm = nowVent_.ventKm;
  program_.st.lastKind = nowVent_.lastKind;
  hurry_ = false;
  rerunning_ = true;
  RerunResult result;
  {
    // The changed event is animated; what comes before and after it is made again at once.
    const ReplayServices services(
        program_,
        [this, index] {
          const JournalRun& r = program_.journalRun;
          return !hurry_ && r.active && program_.journal.size() > index &&
                 program_.journal.events()[index].run == r.run;
        },
        inEvents_);
    result = rerun(program_, number, changes);
  }
  rerunning_ = false;
  pending_ = 0;
  if (!result.error.empty()) {
    f.messageLine.setText(phrase("Tovan", "Cannot re-run event %1: %2.")
                              .arg(std::to_string(number))
                              .arg(result.error));
    program_.message(phrase("Tovan", "Event %1 cannot run again: %2.")
                         .arg(std::to_string(number))
                         .arg(result.error));
  } else {
    f.messageLine.setText(phrase("Tovan", "Event %1 re-run: %n event(s) replayed, %2 skipped.",
                                 nullptr, result.replayed)
                              .arg(std::to_string(number))
                              .arg(std::to_string(result.skipped)));
  }
  notify();
}

const TimeView& HistoryMenu::timeView() {
  if (!view_.viewing() || !timeView_) timeView_ = journalTimeView(program_);
  return *timeView_;
}

int HistoryMenu::depositColour(std::size_t i) {
  const TimeView& tv = timeView();
  if (i < tv.rows.size() && tv.rows[i].layer > 0) return tv.rows[i].colour;
  const std::vector<JournalEvent>& all = program_.journal.events();
  if (i >= all.size()) return -1;
  const int layer = all[i].layer;
  if (layer <= 0 || layer > program_.st.curPhase) return -1;
  return program_.st.layerColor[static_cast<std::size_t>(layer)];
}

std::string HistoryMenu::describe(const JournalEvent& e, const Translator& texts) {
  // The parameters' names and values are the journal's own, and stay as it writes them.
  std::string text = texts.render(eventKindText(e.kind));
  if (e.automatic) text += texts.translate(kTovan, TOVAN_TEXT("Tovan", " (auto)"));
  for (const JournalParam& p : e.params) text += "  " + p.name + "=" + p.value;
  if (e.bursts > 0) text += texts.render(phrase("Tovan", "  %n burst(s)", nullptr, e.bursts));
  if (e.cycles > 0) text += texts.render(phrase("Tovan", "  %n cycle(s)", nullptr, e.cycles));
  if (!e.halts.empty()) text += texts.translate(kTovan, TOVAN_TEXT("Tovan", "  halted"));
  if (e.skipped)
    text += texts.translate(
        kTovan, TOVAN_TEXT("Tovan", "  (skipped: it could not run on the changed ground)"));
  return text;
}

}  // namespace tovan

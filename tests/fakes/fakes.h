// Fakes of the services, and a rig that builds a Program on them. The clock is virtual: waits take
// no real time, and the pump runs scripted actions the way queued window events would run.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/program.h"
#include "platform/memory_settings.h"
#include "platform/virtual_clock.h"

namespace tovan::test {

using FakeClock = VirtualClock;

// Runs one queued action per processEvents call, as window events arrive one by one; waiting
// for events advances the virtual clock.
class ScriptedPump : public EventPump {
 public:
  explicit ScriptedPump(FakeClock& clock) : clock_(clock) {}
  std::deque<std::function<void()>> queue;
  // Runs at every yield, before the queued action: a test's eye on a running animation.
  std::function<void()> onYield;
  int calls = 0;
  void processEvents() override {
    ++calls;
    if (onYield) {
      auto hook = onYield;  // the hook may replace itself
      hook();
    }
    if (queue.empty()) return;
    auto action = std::move(queue.front());
    queue.pop_front();
    action();
  }
  void waitForEvents(double seconds) override {
    if (queue.empty()) clock_.advance(seconds);
    processEvents();
  }
  // Frames are not waited for, only counted: one per animation step.
  int frames = 0;
  int frameRuns = 0;  // animations begun
  void startFrames() override { ++frameRuns; }
  void waitForFrame() override {
    ++frames;
    processEvents();
  }

 private:
  FakeClock& clock_;
};

// Records every drawing call in user coordinates.
class RecordingPlot : public Plot {
 public:
  struct Call {
    std::string op;  // "persistent", "clear", "pen", "line", "box", "point", "text", "pixel"
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int value = 0;  // colour, pen width or on/off
    std::string text;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  void setPersistent(bool on) override { calls.push_back({"persistent", 0, 0, 0, 0, on, {}}); }
  void clear() override { calls.push_back({"clear", 0, 0, 0, 0, 0, {}}); }
  void setPenWidth(int w) override { calls.push_back({"pen", 0, 0, 0, 0, w, {}}); }
  void line(float x1, float y1, float x2, float y2, int c) override {
    calls.push_back({"line", x1, y1, x2, y2, c, {}});
  }
  void box(float x1, float y1, float x2, float y2, int c) override {
    calls.push_back({"box", x1, y1, x2, y2, c, {}});
  }
  void point(float x, float y, int c) override { calls.push_back({"point", x, y, 0, 0, c, {}}); }
  void text(float x, float y, std::string_view t, int c) override {
    calls.push_back({"text", x, y, 0, 0, c, std::string(t)});
  }
  // The size it answers in pixels; a pixel a unit unless a test sets another.
  int widthPx = 1280, heightPx = 690;
  int pixelWidth() const override { return widthPx; }
  int pixelHeight() const override { return heightPx; }
  void devicePixel(int column, int row, int c) override {
    calls.push_back({"pixel", static_cast<float>(column), static_cast<float>(row), 0, 0, c, {}});
  }
  std::vector<Call> only(const std::string& op) const;
};

class FakeSound : public SoundOutput {
 public:
  int devices = 0;
  std::vector<std::pair<std::string, bool>> played;  // path, looping
  int stops = 0;
  int outputDeviceCount() override { return devices; }
  void play(const std::string& path, bool loop) override { played.emplace_back(path, loop); }
  void stop() override { ++stops; }
};

class RecordingMessages : public MessageBoxes {
 public:
  std::vector<std::string> texts;
  std::vector<std::string> titles;
  // The questions asked, and the answers given to them in turn; Cancel once they run out.
  std::vector<std::string> questions;
  std::deque<SaveAnswer> answers;
  void show(const std::string& title, const std::string& text) override {
    titles.push_back(title);
    texts.push_back(text);
  }
  SaveAnswer askSave(const std::string&, const std::string& text) override {
    questions.push_back(text);
    if (answers.empty()) return SaveAnswer::Cancel;
    const SaveAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class FakeDisplay : public Display {
 public:
  int width = 1920 * 15, height = 1080 * 15;
  int screenWidth() override { return width; }
  int screenHeight() override { return height; }
};

class FakeProcess : public Process {
 public:
  std::string args;
  std::string folder = "/opt/tovan";
  int exits = 0;
  std::string argumentText() override { return args; }
  std::string programFolder() override { return folder; }
  bool fileExists(const std::string& path) override;
  long long fileLength(const std::string& path) override;
  void exit() override { ++exits; }
};

class FakeFiles : public FileDialogs {
 public:
  std::optional<std::string> answer;  // the name the dialog returns; nullopt = cancel
  std::vector<std::string> titles;
  std::optional<std::string> openFile(const std::string& title, const std::string&) override {
    titles.push_back(title);
    return answer;
  }
  std::optional<std::string> saveFile(const std::string& title, const std::string&,
                                      const std::string&) override {
    titles.push_back(title);
    return answer;
  }
  std::optional<PictureChoice> picture;  // what the Export Picture dialog returns
  std::optional<PictureChoice> exportPicture(const std::string& title) override {
    titles.push_back(title);
    return picture;
  }
};

class FakeHelp : public HelpViewer {
 public:
  std::vector<std::string> opened;
  int quits = 0;
  void open(const std::string& file, const std::string& keyword) override {
    opened.push_back(file + "#" + keyword);
  }
  void quit() override { ++quits; }
};

// A Program on fakes with every handler connected. `start()` runs the start-up with the splash
// clicked away at once; tests that look at the start-up itself drive it by hand.
struct TestRig {
  FakeClock clock;
  ScriptedPump pump{clock};
  RecordingPlot plot;
  FakeSound sound;
  MemorySettings settings;
  RecordingMessages messages;
  FakeDisplay display;
  FakeProcess process;
  FakeFiles files;
  FakeHelp help;
  std::unique_ptr<Program> program;

  // `plot`: a real drawing surface in place of the recording one.
  explicit TestRig(Plot* plot = nullptr);
  Program& c() { return *program; }
  SimState& st() { return program->st; }
  Form& form() { return program->form; }
  // Start-up with the splash clicked at the first chance.
  void start();
};

// Opens the Parameters menu first, so that its opening rule runs, then clicks the item.
inline void chooseKind(Form& f, Control& item) {
  f.mnuPar.click();
  ASSERT_TRUE(item.reachable()) << item.name();
  item.click();
}

// Clicks Erupt and presses Halt, as a person would, at the first yield where `done` holds; a run
// that ends by itself (a collapse, a fault) needs no Halt.
inline void eruptUntil(TestRig& rig, const std::function<bool()>& done) {
  Form& f = rig.form();
  rig.pump.onYield = [&rig, &f, done] {
    if (done() && f.cmdHalt.reachable()) {
      rig.pump.onYield = nullptr;
      f.cmdHalt.click();
    }
  };
  ASSERT_TRUE(f.cmdErupt.reachable());
  f.cmdErupt.click();
  rig.pump.onYield = nullptr;
}

// The same, once `bursts` bursts have begun.
inline void eruptFor(TestRig& rig, long long bursts) {
  const long long first = rig.c().burstsBegun;
  eruptUntil(rig, [&rig, first, bursts] { return rig.c().burstsBegun - first >= bursts; });
}

// A test that starts from a started program, with the menu choices a person makes.
struct StartedProgram : ::testing::Test {
  TestRig rig;
  Form& f = rig.form();
  SimState& st = rig.st();
  void SetUp() override {
    rig.start();
    st.speedCal = 100;
  }
  void choose(Control& item) { chooseKind(f, item); }
  // Chooses an eruption kind, types its location and presses the eruption panel's OK.
  void commit(Control& kind, const char* location) {
    choose(kind);
    f.txtLoc.setText(location);
    f.Command1.click();
  }
  void eruptFor(long long bursts) { test::eruptFor(rig, bursts); }
};

}  // namespace tovan::test

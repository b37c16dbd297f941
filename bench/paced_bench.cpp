// Seeded bursts, a dike and erosion cycles in the real main window, on the Qt event pump and the
// monotonic clock, at each speed: how long a teacher watches them, and what that time is spent on
// (the pump with its repaints, the pacing sleeps, the frame waits).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/view.h"
#include "batch/batch_services.h"
#include "eruptions/lava.h"
#include "eruptions/plinian.h"
#include "eruptions/pyroclastic.h"
#include "eruptions/strombolian.h"
#include "framing/phase.h"
#include "model/program.h"
#include "model/section.h"
#include "platform/qt/qt_plot.h"
#include "platform/qt/qt_services.h"
#include "shell/shell.h"
#include "tectonics/erosion.h"

namespace tovan {
namespace {

// The window's pump, timed.
class TimedPump : public QtEventPump {
 public:
  double seconds = 0;
  std::function<void()> onYield;
  void processEvents() override {
    QElapsedTimer t;
    t.start();
    QtEventPump::processEvents();
    seconds += static_cast<double>(t.nsecsElapsed()) * 1e-9;
    if (onYield) onYield();
  }
  void waitForFrame() override {
    QElapsedTimer t;
    t.start();
    QtEventPump::waitForFrame();
    frameSeconds += static_cast<double>(t.nsecsElapsed()) * 1e-9;
  }
  double frameSeconds = 0;
};

// The window's clock, its sleeps timed.
class TimedClock : public QtClock {
 public:
  double slept = 0;
  void sleep(double s) override {
    QElapsedTimer t;
    t.start();
    QtClock::sleep(s);
    slept += static_cast<double>(t.nsecsElapsed()) * 1e-9;
  }
};

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  long long paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct PacedRig {
  TimedPump pump;
  TimedClock clock;
  QtPlot plot;
  NullSound sound;
  MemorySettings settings;
  PrintedMessages messages{std::cerr};
  FixedDisplay display;
  BatchProcess process;
  AnsweredFiles files;
  std::unique_ptr<Program> program;
  std::unique_ptr<View> view;
  PaintCounter counter;

  PacedRig() : program(std::make_unique<Program>(servicesOf(*this))) {
    connectHandlers(*program);
    view = std::make_unique<View>(*program, plot);
    process.arguments = "/s";
    QTimer::singleShot(0, [this] { program->form.introLabel4.click(); });
    startUp(*program);
    view->mainWindow().plotWidget()->installEventFilter(&counter);
  }
};

PacedRig& rig() {
  static PacedRig* r = new PacedRig;
  return *r;
}

// Flat ground, one open layer, the vent in the middle; for erosion a cone of two layers to wear.
void prepareSection(SimState& st, bool cone) {
  st.surface.fill(0);
  st.layerTop.clear();
  st.curPhase = cone ? 2 : 1;
  st.ventX = 640;
  if (cone) {
    for (int x = 1; x <= kColumns; ++x) {
      st.layerTop(x, 1) = 10;
      st.layerTop(x, 2) = 10 + std::max(0, 200 - std::abs(x - 640)) * 0.5f;
      st.surface[static_cast<size_t>(x)] = st.layerTop(x, 2);
    }
    st.layerColor[1] = colour::kLightRed;
    st.layerColor[2] = colour::kGreen;
  }
  st.nPart = 50;
  st.strength = 1;
  st.heimCoef = 0.3f;
  st.windSpeed = 5;
  st.windDrift = 0.25f;
}

// What one iteration runs, with the kind chosen through its menu item and OK (none for the dike
// and erosion, which are run directly).
struct PacedRun {
  Control Form::*kindItem;
  void (*run)(Program&);
  bool cone = false;
  int erosionCycles = 0;  // erosion: Halt once this many cycles have begun
};

void runPaced(benchmark::State& state, Control Form::*speed, const PacedRun& what) {
  PacedRig& r = rig();
  Program& program = *r.program;
  Form& f = program.form;
  SimState& st = program.st;
  (f.*speed).click();
  if (what.kindItem) {
    f.mnuPar.click();
    (f.*(what.kindItem)).click();
    f.Command1.click();
  }
  long long firstCycle = 0;
  r.pump.onYield = [&] {
    // A manual eruption plans 1000 bursts: the first yield makes it one.
    if (st.burstMax == 1000) st.burstMax = 1;
    if (what.erosionCycles > 0 && program.cyclesBegun - firstCycle >= what.erosionCycles)
      st.haltFlag = 1;
  };
  double pumpS = 0, sleptS = 0, frameS = 0;
  long long paints = 0, cycles = 0;
  double ground = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepareSection(st, what.cone);
    st.eruptKind = what.kindItem ? st.eruptKind : EruptionKind::BasalticLava;
    firstCycle = program.cyclesBegun;
    redrawSection(program);
    st.haltFlag = 0;
    program.rng.seed(7);
    r.pump.seconds = r.clock.slept = r.pump.frameSeconds = 0;
    r.counter.paints = 0;
    state.ResumeTiming();
    what.run(program);
    state.PauseTiming();
    st.haltFlag = 0;
    pumpS += r.pump.seconds;
    sleptS += r.clock.slept;
    frameS += r.pump.frameSeconds;
    paints += r.counter.paints;
    cycles += program.cyclesBegun - firstCycle;
    // What the run computed, the same at every speed where the kind's steps do not depend on it.
    ground = 0;
    for (int x = 1; x <= kColumns; ++x) ground += st.surface[static_cast<size_t>(x)];
    state.ResumeTiming();
  }
  r.pump.onYield = nullptr;
  const auto avg = benchmark::Counter::kAvgIterations;
  state.counters["pump_s"] = benchmark::Counter(pumpS, avg);
  state.counters["slept_s"] = benchmark::Counter(sleptS, avg);
  state.counters["frame_s"] = benchmark::Counter(frameS, avg);
  state.counters["paints"] = benchmark::Counter(static_cast<double>(paints), avg);
  state.counters["ground"] = ground;
  if (what.erosionCycles > 0)
    state.counters["cycles"] = benchmark::Counter(static_cast<double>(cycles), avg);
}

void dikeUpAndCooled(Program& program) {
  intrudeDike(program);
  coolDike(program);
}

void BM_PacedLavaBurst(benchmark::State& state, Control Form::*speed) {
  runPaced(state, speed, {&Form::mnuLava, lavaEruption});
}
void BM_PacedDomeBurst(benchmark::State& state, Control Form::*speed) {
  runPaced(state, speed, {&Form::mnuDome, lavaEruption});
}
void BM_PacedStrombolianBurst(benchmark::State& state, Control Form::*speed) {
  runPaced(state, speed, {&Form::mnuStrom, strombolianEruption});
}
void BM_PacedPlinianBurst(benchmark::State& state, Control Form::*speed) {
  runPaced(state, speed, {&Form::mnuPlin, plinianEruption});
}
void BM_PacedFlowBurst(benchmark::State& state, Control Form::*speed) {
  runPaced(state, speed, {&Form::mnuPfs, pyroclasticEruption});
}
void BM_PacedDike(benchmark::State& state, Control Form::*speed) {
  runPaced(state, speed, {nullptr, dikeUpAndCooled});
}
void BM_PacedErosion20Cycles(benchmark::State& state, Control Form::*speed) {
  runPaced(state, speed, {nullptr, erodeSurface, true, 20});
}

#define TOVAN_PACED(name)                          \
  BENCHMARK_CAPTURE(name, Slow, &Form::mnuSlow)    \
      ->Unit(benchmark::kMillisecond)              \
      ->UseRealTime()                              \
      ->Iterations(2);                             \
  BENCHMARK_CAPTURE(name, Normal, &Form::mnuInter) \
      ->Unit(benchmark::kMillisecond)              \
      ->UseRealTime()                              \
      ->Iterations(2);                             \
  BENCHMARK_CAPTURE(name, Fast, &Form::mnuFast)    \
      ->Unit(benchmark::kMillisecond)              \
      ->UseRealTime()                              \
      ->Iterations(2)

TOVAN_PACED(BM_PacedLavaBurst);
TOVAN_PACED(BM_PacedDomeBurst);
TOVAN_PACED(BM_PacedStrombolianBurst);
TOVAN_PACED(BM_PacedPlinianBurst);
TOVAN_PACED(BM_PacedFlowBurst);
TOVAN_PACED(BM_PacedDike);
TOVAN_PACED(BM_PacedErosion20Cycles);

}  // namespace
}  // namespace tovan

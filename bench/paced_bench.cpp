// Seeded bursts in the real main window, on the Qt event pump and the monotonic clock, at each
// speed: how long a teacher watches one burst, and what that time is spent on.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <iostream>
#include <memory>

#include "app/view.h"
#include "batch/batch_services.h"
#include "control/phase.h"
#include "eruptions/lava.h"
#include "eruptions/plinian.h"
#include "model/core.h"
#include "model/section.h"
#include "platform/qt/qt_plot.h"
#include "platform/qt/qt_services.h"
#include "shell/shell.h"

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
  std::unique_ptr<Core> core;
  std::unique_ptr<View> view;
  PaintCounter counter;

  PacedRig() : core(std::make_unique<Core>(servicesOf(*this))) {
    connectHandlers(*core);
    view = std::make_unique<View>(*core, plot);
    process.arguments = "/s";
    QTimer::singleShot(0, [this] { core->form.introLabel4.click(); });
    startUp(*core);
    view->mainWindow().plotWidget()->installEventFilter(&counter);
  }
};

PacedRig& rig() {
  static PacedRig* r = new PacedRig;
  return *r;
}

void runPaced(benchmark::State& state, Control Form::*speed, Control Form::*kindItem,
              void (*eruption)(Core&)) {
  PacedRig& r = rig();
  Core& core = *r.core;
  Form& f = core.form;
  SimState& st = core.st;
  (f.*speed).click();
  f.mnuPar.click();
  (f.*kindItem).click();
  f.Command1.click();
  r.pump.onYield = [&st] {
    if (st.burstMax == 1000) st.burstMax = 1;
  };
  double pumpS = 0, sleptS = 0, frameS = 0;
  long long paints = 0;
  double ground = 0;
  for (auto _ : state) {
    state.PauseTiming();
    st.surface.fill(0);
    st.layerTop.clear();
    st.curPhase = 1;
    st.ventX = 640;
    st.nPart = 50;
    st.strength = 1;
    st.windSpeed = 5;
    st.windDrift = 0.25f;
    redrawSection(core);
    core.rng.seed(7);
    r.pump.seconds = r.clock.slept = r.pump.frameSeconds = 0;
    r.counter.paints = 0;
    state.ResumeTiming();
    eruption(core);
    state.PauseTiming();
    pumpS += r.pump.seconds;
    sleptS += r.clock.slept;
    frameS += r.pump.frameSeconds;
    paints += r.counter.paints;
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
}

void BM_PacedLavaBurst(benchmark::State& state, Control Form::*speed) {
  runPaced(state, speed, &Form::mnuLava, lavaEruption);
}
void BM_PacedPlinianBurst(benchmark::State& state, Control Form::*speed) {
  runPaced(state, speed, &Form::mnuPlin, plinianEruption);
}

BENCHMARK_CAPTURE(BM_PacedLavaBurst, Slow, &Form::mnuSlow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_PacedLavaBurst, Normal, &Form::mnuInter)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_PacedLavaBurst, Fast, &Form::mnuFast)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_PacedPlinianBurst, Slow, &Form::mnuSlow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_PacedPlinianBurst, Normal, &Form::mnuInter)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_PacedPlinianBurst, Fast, &Form::mnuFast)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace tovan

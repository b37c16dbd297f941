// A whole basaltic eruption of 20 bursts on flat ground, through the core with no pacing, drawing
// into a real image: the cost per eruption that a history of 100 layers multiplies.
#include <benchmark/benchmark.h>

#include <memory>

#include "batch/batch_services.h"
#include "eruptions/lava.h"
#include "model/core.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

void BM_LavaEruption20Bursts(benchmark::State& state) {
  VirtualClock clock;
  BatchPump pump(clock);
  NullSound sound;
  BatchProcess process;
  QtPlot plot;
  Services sv;
  sv.clock = &clock;
  sv.pump = &pump;
  sv.sound = &sound;
  sv.process = &process;
  sv.plot = &plot;
  auto core = std::make_unique<Core>(sv);
  SimState& st = core->st;
  // The eruption sets 1000 bursts for a manual run; the first yield cuts that to 20.
  pump.onYield = [&st] {
    if (st.burstMax == 1000) st.burstMax = 20;
  };
  long long advances = 0;
  for (auto _ : state) {
    state.PauseTiming();
    st.surface.fill(0);
    st.layerTop.clear();
    st.curPhase = 1;
    st.ventX = 640;
    st.eruptKind = EruptionKind::BasalticLava;
    core->rng.seed(20);
    state.ResumeTiming();
    lavaEruption(*core);
    advances += st.lavaRight - st.lavaLeft;
  }
  benchmark::DoNotOptimize(advances);
  state.counters["bursts"] = st.burstNo;
}
BENCHMARK(BM_LavaEruption20Bursts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovan

// A seeded automatic history of a hundred layers through the core, with no pacing, drawing into
// a real image: what a teacher waits for when preparing a file.
#include <benchmark/benchmark.h>

#include "auto/auto_cycle.h"
#include "bench_rig.h"
#include "model/reset.h"
#include "shell/shell.h"

namespace tovan {
namespace {

void BM_AutoHistory100(benchmark::State& state) {
  BenchRig rig(1280, 690);
  Core& core = *rig.core;
  connectHandlers(core);
  // What the start-up's calibration leaves: Normal speed.
  core.st.speedFactor = 1;
  core.st.speedCal = 100;
  long long turns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    resetSimulation(core);
    core.rng.seed(100);
    autoMenuClicked(core);
    state.ResumeTiming();
    while (!autoHistoryComplete(core)) {
      autoCycle(core);
      ++turns;
    }
  }
  state.counters["turns"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoHistory100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovan

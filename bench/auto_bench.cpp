// A seeded automatic history of a hundred layers through the program, with no pacing, drawing into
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
  Program& program = *rig.program;
  connectHandlers(program);
  // What the start-up's calibration leaves: Normal speed.
  program.st.speedFactor = 1;
  program.st.speedCal = 100;
  long long turns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    resetSimulation(program);
    program.rng.seed(100);
    autoMenuClicked(program);
    state.ResumeTiming();
    while (!autoHistoryComplete(program)) {
      autoCycle(program);
      ++turns;
    }
  }
  state.counters["turns"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoHistory100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovan

// A whole basaltic eruption of 20 bursts on flat ground, through the program with no pacing,
// drawing into a real image: the cost per eruption that a history of 100 layers multiplies.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_rig.h"
#include "eruptions/lava.h"

namespace tovan {
namespace {

void BM_LavaEruption20Bursts(benchmark::State& state) {
  BenchRig rig(633, 289);
  Program* program = rig.program.get();
  SimState& st = program->st;
  // The eruption sets 1000 bursts for a manual run; the first yield cuts that to 20.
  rig.pump.onYield = [&st] {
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
    program->rng.seed(20);
    state.ResumeTiming();
    lavaEruption(*program);
    advances += st.lavaRight - st.lavaLeft;
  }
  benchmark::DoNotOptimize(advances);
  state.counters["bursts"] = st.burstNo;
}
BENCHMARK(BM_LavaEruption20Bursts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovan

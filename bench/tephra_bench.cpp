// One seeded burst of 50 particles through the program, Strombolian and Plinian, drawing into a
// real image with no pacing: the simulation's and the drawing's own cost of a burst, which the
// window spreads over its display frames.
#include <benchmark/benchmark.h>

#include <memory>

#include "batch/batch_services.h"
#include "eruptions/plinian.h"
#include "eruptions/strombolian.h"
#include "model/program.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

struct BurstRig {
  VirtualClock clock;
  BatchPump pump{clock};
  NullSound sound;
  BatchProcess process;
  QtPlot plot{1280, 690};
  std::unique_ptr<Program> program;
  BurstRig() {
    Services sv;
    sv.clock = &clock;
    sv.pump = &pump;
    sv.sound = &sound;
    sv.process = &process;
    sv.plot = &plot;
    program = std::make_unique<Program>(sv);
    // A manual eruption plans 1000 bursts: the first yield makes it one.
    pump.onYield = [this] {
      if (program->st.burstMax == 1000) program->st.burstMax = 1;
    };
  }
  // Flat ground, one open layer, the vent in the middle, 50 particles of strength `strength`.
  void prepare(EruptionKind kind, float strength, uint64_t seed) {
    SimState& st = program->st;
    st.surface.fill(0);
    st.layerTop.clear();
    st.curPhase = 1;
    st.ventX = 640;
    st.eruptKind = kind;
    st.strength = strength;
    st.nPart = 50;
    st.gravity = 0.49f;
    st.speedFactor = 1;
    st.windSpeed = 5;
    program->rng.seed(seed);
  }
};

void runBursts(benchmark::State& state, EruptionKind kind, float strength,
               void (*eruption)(Program&)) {
  BurstRig rig;
  long long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rig.prepare(kind, strength, 7);
    state.ResumeTiming();
    eruption(*rig.program);
    steps += static_cast<long long>(rig.program->st.tStep);
  }
  benchmark::DoNotOptimize(steps);
  state.counters["bursts"] = rig.program->st.burstNo;
}

void BM_StrombolianBurst(benchmark::State& state) {
  runBursts(state, EruptionKind::Strombolian, 1.0f, strombolianEruption);
}
BENCHMARK(BM_StrombolianBurst)->Unit(benchmark::kMicrosecond);

void BM_PlinianBurst(benchmark::State& state) {
  runBursts(state, EruptionKind::Plinian, 1.0f, plinianEruption);
}
BENCHMARK(BM_PlinianBurst)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovan

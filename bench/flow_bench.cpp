// A pyroclastic burst and a sector collapse through the program with no pacing, drawing into a real
// image: the simulation's and the drawing's own cost, which the window spreads over its display
// frames (the burst) or its 0.2 s pauses (the collapse).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_rig.h"
#include "eruptions/collapse.h"
#include "eruptions/column.h"
#include "eruptions/pyroclastic.h"

namespace tovan {
namespace {

// Flat ground, one open layer, the vent in the middle, 50 flow particles at Heim 0.3.
void prepareFlows(Program& program) {
  SimState& st = program.st;
  st.surface.fill(0);
  st.layerTop.clear();
  st.curPhase = 1;
  st.ventX = 640;
  st.eruptKind = EruptionKind::PyroclasticFlow;
  st.heimCoef = 0.3f;
  st.nPart = 50;
  st.gravity = 0.49f;
  st.speedFactor = 1;
  st.windSpeed = 5;
  program.rng.seed(7);
}

// One seeded burst with its ash cloud. An eruption's first burst follows the rising column,
// which BM_EruptionColumn times alone.
void BM_PyroclasticBurst(benchmark::State& state) {
  BenchRig rig(1280, 690);
  Program& program = *rig.program;
  // A manual eruption plans 1000 bursts: the first yield makes it one.
  rig.pump.onYield = [&program] {
    if (program.st.burstMax == 1000) program.st.burstMax = 1;
  };
  long long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepareFlows(program);
    state.ResumeTiming();
    pyroclasticEruption(program);
    steps += static_cast<long long>(program.st.tStep);
  }
  benchmark::DoNotOptimize(steps);
  state.counters["bursts"] = program.st.burstNo;
}
BENCHMARK(BM_PyroclasticBurst)->Unit(benchmark::kMillisecond);

void BM_EruptionColumn(benchmark::State& state) {
  BenchRig rig(1280, 690);
  Program& program = *rig.program;
  for (auto _ : state) {
    state.PauseTiming();
    prepareFlows(program);
    startAshCloud(program);
    state.ResumeTiming();
    riseColumn(program);
  }
  benchmark::DoNotOptimize(program.st.cloud.columnTop);
}
BENCHMARK(BM_EruptionColumn)->Unit(benchmark::kMillisecond);

// A whole collapse of the right flank of a cone 300 units high (slopes of 1 in 1, three older
// layers), from its summit to a scarp base 120 columns out, at Heim 0.2.
void BM_SectorCollapse(benchmark::State& state) {
  BenchRig rig(1280, 690);
  Program& program = *rig.program;
  SimState& st = program.st;
  for (auto _ : state) {
    state.PauseTiming();
    for (int x = 0; x <= kColumns; ++x) {
      const float h = x == 0 ? 0.0f : std::max(0.0f, 300.0f - std::abs(x - 640));
      st.surface[static_cast<size_t>(x)] = h;
      st.layerTop(x, 1) = 0.4f * h;
      st.layerTop(x, 2) = 0.7f * h;
      st.layerTop(x, 3) = h;
    }
    st.curPhase = 4;
    st.ventX = 640;
    st.scarpBaseX = 760;
    st.heimCoef = 0.2f;
    st.haltFlag = 0;
    st.eruptKind = EruptionKind::SectorCollapse;
    program.rng.seed(9);
    state.ResumeTiming();
    collapseSector(program);
  }
  state.counters["sweeps"] = st.collapse.sweeps;
  state.counters["units cut"] = st.collapse.cut;
}
BENCHMARK(BM_SectorCollapse)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovan

// A re-run of the first event of a hundred-layer automatic history, headless as tovan-batch runs
// it: the history run again from that event's recorded inputs, every event after it with its own
// recorded generator state. What a teacher waits for after changing a past eruption.
#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>

#include "batch/batch_services.h"
#include "bench_rig.h"
#include "control/replay.h"
#include "model/program.h"
#include "model/reset.h"
#include "shell/shell.h"

namespace tovan {
namespace {

void BM_RerunFirstOf100(benchmark::State& state) {
  ServiceRig<NullPlot> rig;  // headless: nothing is drawn
  Program& program = *rig.program;
  Form& f = program.form;
  connectHandlers(program);
  resetSimulation(program);
  program.undoStack.restart(program);
  program.st.speedFactor = 1;
  program.st.speedCal = 100;
  program.rng.seed(100);
  f.mnuPar.click();
  f.mnuAuto.click();
  // Halt as the hundredth layer is being laid, as a script's "erupt until phase 100" does.
  rig.pump.onYield = [&] {
    if (program.st.curPhase >= 100 && f.cmdHalt.reachable()) {
      rig.pump.onYield = nullptr;
      f.cmdHalt.click();
    }
  };
  f.cmdErupt.click();
  rig.pump.onYield = nullptr;
  if (program.st.curPhase < 100 || program.journal.empty()) {
    state.SkipWithError("the automatic history did not reach a hundred layers");
    return;
  }
  long long replayed = 0;
  for (auto _ : state) {
    const RerunResult r = rerun(program, 1, {});
    if (!r.error.empty()) {
      state.SkipWithError(r.error.english().c_str());
      return;
    }
    replayed += r.replayed;
    state.PauseTiming();
    f.mnuUndo.click();
    state.ResumeTiming();
  }
  state.counters["events"] =
      benchmark::Counter(static_cast<double>(replayed + 1), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RerunFirstOf100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovan

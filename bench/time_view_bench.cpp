// The time view of a long history on a large window: the cells of 200 events worked out against
// today's section and drawn, with half of what was laid removed since (the costly hatch), cuts and
// faults.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/time_view.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

constexpr int kWidthPx = 1920, kHeightPx = 1080;
constexpr int kEvents = 200;

// Event i puts its deposit into layer 1 + i / 2 over 896 columns, starting at a different column
// per event, and lowers the ground over the 100 columns after them; every tenth is a fault. Today
// each layer keeps the first half of its span.
struct History {
  std::vector<EventTrace> events;
  LayerStack today;

  History() : events(kEvents) {
    today.curPhase = kMaxLayers;
    for (int i = 0; i < kEvents; ++i) {
      EventTrace& ev = events[static_cast<size_t>(i)];
      ev.layer = static_cast<int16_t>(1 + i / 2);
      ev.colour = static_cast<int16_t>(1 + i % 15);
      ev.removes = i % 10 != 9;
      if (!ev.removes) ev.faultTraces = {static_cast<int16_t>(100 + 5 * i)};
      const int start = (i * 37) % 385 + 1;
      for (int x = 1; x <= kColumns; ++x) {
        const auto c = static_cast<size_t>(x);
        ev.before[c] = 10;
        if (x >= start && x < start + 896)
          ev.after[c] = 12;
        else if (x >= start + 896 && x < start + 996)
          ev.after[c] = 8;
        else
          ev.after[c] = 10;
        if (i % 2 == 0 && x >= start && x < start + 448)
          today.layerTop(x, ev.layer) = today.layerTop(x, ev.layer - 1) + 1;
        else if (i % 2 == 0)
          today.layerTop(x, ev.layer) = today.layerTop(x, ev.layer - 1);
      }
    }
  }
};

void BM_TimeView200(benchmark::State& state) {
  const History history;
  QtPlot plot(kWidthPx, kHeightPx);
  plot.setPersistent(true);
  for (auto _ : state) {
    const TimeView view = timeView(history.events, history.today);
    drawTimeView(plot, view);
    benchmark::DoNotOptimize(plot.persistent().constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TimeView200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovan

#include "model/time_view.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "model/section.h"
#include "platform/plot.h"

namespace tovan {
namespace {

bool survives(const LayerStack& today, int layer, int x) {
  return layer <= today.curPhase && today.layerTop(x, layer) > today.layerTop(x, layer - 1);
}

TimeCell cellOf(const EventTrace& ev, const LayerStack& today, int x) {
  const auto i = static_cast<size_t>(x);
  const float before = ev.before[i], after = ev.after[i];
  if (after > before) {
    if (ev.layer < 1 || ev.layer > kMaxLayers) return TimeCell::Empty;
    return survives(today, ev.layer, x) ? TimeCell::Laid : TimeCell::Removed;
  }
  if (after < before && ev.removes) return TimeCell::Cut;
  return TimeCell::Empty;
}

// The pixel that user coordinate v falls in on an axis of `pixels` over `extent` units, as the
// surfaces place it.
int pixelOn(float v, int pixels, float extent) {
  const double p = static_cast<double>(v) * pixels / static_cast<double>(extent);
  return static_cast<int>(std::floor(std::clamp(p, -1e9, 1e9)));
}

// The pale form of `colour` over columns a to b of a band: one-pixel lines rising to the right,
// on the pixels whose column plus row is a multiple of kHatchPixels. Pixel by pixel, so that they
// stay one pixel wide and crisp on every surface, an SVG drawing included.
void hatch(Plot& plot, int a, int b, const TimeBand& band, int colour) {
  const int w = plot.pixelWidth(), h = plot.pixelHeight();
  if (w <= 0 || h <= 0) return;
  const int c0 = std::max(pixelOn(static_cast<float>(a), w, kPlotWidth), 0);
  const int c1 = std::min(std::max(c0 + 1, pixelOn(static_cast<float>(b + 1), w, kPlotWidth)), w);
  const int r0 = std::max(pixelOn(band.top, h, kPlotHeight), 0);
  const int r1 = std::min(std::max(r0 + 1, pixelOn(band.bottom, h, kPlotHeight)), h);
  for (int r = r0; r < r1; ++r) {
    const int first = c0 + ((kHatchPixels - (c0 + r) % kHatchPixels) % kHatchPixels);
    for (int c = first; c < c1; c += kHatchPixels) plot.devicePixel(c, r, colour);
  }
}

// A box over user rows [top, bottom): the box covers the cell of its bottom coordinate too.
void bandBox(Plot& plot, float x1, float x2, const TimeBand& band, int colour) {
  plot.box(x1, band.top, x2, std::max(band.top, band.bottom - 1.0f), colour);
}

void drawRow(Plot& plot, const TimeRow& row, const TimeBand& band, int ink) {
  const float middle = std::floor((band.top + band.bottom - 1.0f) / 2.0f);
  for (int a = 1; a <= kColumns;) {
    const TimeCell cell = row.cells[static_cast<size_t>(a)];
    int b = a;
    while (b < kColumns && row.cells[static_cast<size_t>(b + 1)] == cell) ++b;
    const auto x1 = static_cast<float>(a), x2 = static_cast<float>(b);
    switch (cell) {
      case TimeCell::Laid:
        bandBox(plot, x1, x2, band, row.colour);
        break;
      case TimeCell::Removed:
        hatch(plot, a, b, band, row.colour);
        break;
      case TimeCell::Cut:
        plot.box(x1, std::max(middle, band.top), x2, std::max(middle, band.top), ink);
        break;
      case TimeCell::Empty:
        break;
    }
    a = b + 1;
  }
  for (const int16_t trace : row.faultTraces)
    bandBox(plot, static_cast<float>(std::max(trace - 1, 1)),
            static_cast<float>(std::min(trace + 1, kColumns)), band, ink);
}

}  // namespace

EventTrace traceBetween(const LayerStack& before, const LayerStack& after, bool removes,
                        std::vector<int16_t> faultTraces) {
  EventTrace ev;
  ev.before = before.surface;
  ev.after = after.surface;
  ev.removes = removes;
  ev.faultTraces = std::move(faultTraces);
  const bool raised = std::ranges::any_of(std::views::iota(1, kColumns + 1), [&](int x) {
    return ev.after[static_cast<size_t>(x)] > ev.before[static_cast<size_t>(x)];
  });
  if (after.curPhase == before.curPhase + 1)
    ev.layer = after.curPhase;
  else if (after.curPhase == before.curPhase && removes && raised)
    ev.layer = after.curPhase;
  if (ev.layer >= 1 && ev.layer <= kMaxLayers)
    ev.colour = after.layerColor[static_cast<size_t>(ev.layer)];
  else
    ev.layer = 0;
  return ev;
}

TimeView timeView(std::span<const EventTrace> events, const LayerStack& today) {
  TimeView view;
  view.rows.resize(events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    const EventTrace& ev = events[i];
    TimeRow& row = view.rows[i];
    row.layer = ev.layer;
    row.colour = ev.colour;
    for (const int16_t trace : ev.faultTraces)
      row.faultTraces.push_back(std::clamp<int16_t>(trace, 1, kColumns));
    for (int x = 1; x <= kColumns; ++x) row.cells[static_cast<size_t>(x)] = cellOf(ev, today, x);
  }
  return view;
}

TimeBand timeBand(int rows, int row) {
  const double n = std::max(rows, 1), span = kTimeViewBottom - kTimeViewTop;
  const auto edge = [&](int j) { return static_cast<float>(kTimeViewTop + span * (n - j) / n); };
  return {edge(row + 1), edge(row)};
}

int timeViewRowAt(const TimeView& view, float y) {
  const int n = static_cast<int>(view.rows.size());
  if (n == 0 || !(y >= kTimeViewTop && y < kTimeViewBottom)) return -1;
  // From the band arithmetic itself, so that a click lands in the band that is drawn there.
  int row = static_cast<int>((kTimeViewBottom - y) * static_cast<float>(n) /
                             (kTimeViewBottom - kTimeViewTop));
  row = std::clamp(row, 0, n - 1);
  while (row > 0 && y >= timeBand(n, row).bottom) --row;
  while (row < n - 1 && y < timeBand(n, row).top) ++row;
  return row;
}

void drawTimeView(Plot& plot, const TimeView& view, const TimeViewStyle& style) {
  plot.clear();
  plot.setPenWidth(1);
  const int n = static_cast<int>(view.rows.size());
  for (int i = 0; i < n; ++i)
    drawRow(plot, view.rows[static_cast<size_t>(i)], timeBand(n, i), style.ink);
  for (int i = 0; i < n;) {
    const std::string& note = view.rows[static_cast<size_t>(i)].note;
    int last = i;
    while (last + 1 < n && view.rows[static_cast<size_t>(last + 1)].note == note) ++last;
    // Written over the newest band of the run, so that it reads downwards into it.
    if (!note.empty()) plot.text(8, timeBand(n, last).top, note, style.ink);
    i = last + 1;
  }
  if (style.chosen >= 0 && style.chosen < n) {
    const TimeBand band = timeBand(n, style.chosen);
    const float last = std::max(band.top, band.bottom - 1.0f);
    plot.box(1, band.top, kColumns, band.top, style.ink);
    plot.box(1, last, kColumns, last, style.ink);
  }
  drawDistanceScale(plot);
  plot.setPenWidth(1);
}

}  // namespace tovan

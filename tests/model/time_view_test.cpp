// The time view: which cell each event gets at each column, and how the cells are drawn.
#include "model/time_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <utility>

#include "fakes/fakes.h"

namespace tovan {
namespace {

using Call = test::RecordingPlot::Call;

// A small section built event by event, each event recorded as the journal would trace it.
struct Story {
  LayerStack st;
  std::vector<EventTrace> events;

  Story() {
    for (int x = 1; x <= kColumns; ++x) st.layerTop(x, 0) = 100;
  }
  std::array<float, kColumns + 1> ground() const { return st.layerTop.layer(st.curPhase); }

  // Lowers every top over columns a to b to `depth` below the ground: what a crater, a collapse
  // scar or erosion takes away.
  void cut(int a, int b, float depth) {
    for (int x = a; x <= b; ++x) {
      const float floor = st.layerTop(x, st.curPhase) - depth;
      for (int k = 0; k <= st.curPhase; ++k) st.layerTop(x, k) = std::min(st.layerTop(x, k), floor);
    }
  }
  void lay(int k, int a, int b, float thickness) {
    for (int x = a; x <= b; ++x) st.layerTop(x, k) += thickness;
  }
  EventTrace& begin(int layer, int colour, bool removes) {
    EventTrace& ev = events.emplace_back();
    ev.layer = static_cast<int16_t>(layer);
    ev.colour = static_cast<int16_t>(colour);
    ev.removes = removes;
    ev.before = ground();
    return ev;
  }
  void open(int colour) {
    const int k = ++st.curPhase;
    st.layerColor[static_cast<size_t>(k)] = static_cast<int16_t>(colour);
    for (int x = 1; x <= kColumns; ++x) st.layerTop(x, k) = st.layerTop(x, k - 1);
  }

  // An eruption laying a new layer over a to b, then cutting a crater over ca to cb.
  void erupt(int colour, int a, int b, float thickness, int ca = 0, int cb = -1, float depth = 0) {
    begin(st.curPhase + 1, colour, true);
    open(colour);
    lay(st.curPhase, a, b, thickness);
    cut(ca, cb, depth);
    events.back().after = ground();
  }
  // A static eruption: adds to the top layer, opens none.
  void addStatic(int a, int b, float thickness) {
    begin(st.curPhase, st.layerColor[static_cast<size_t>(st.curPhase)], true);
    lay(st.curPhase, a, b, thickness);
    events.back().after = ground();
  }
  // The block from `column` on drops by `throwUnits`, every layer with it.
  void fault(int column, float throwUnits) {
    begin(0, 0, false).faultTraces = {static_cast<int16_t>(column)};
    for (int x = column; x <= kColumns; ++x)
      for (int k = 0; k <= st.curPhase; ++k) st.layerTop(x, k) -= throwUnits;
    events.back().after = ground();
  }
  // Erosion: cuts over ca to cb, lays its sediment (a new layer) over a to b.
  void erode(int ca, int cb, float depth, int a, int b, float thickness) {
    begin(st.curPhase + 1, colour::kYellow, true);
    open(colour::kYellow);
    cut(ca, cb, depth);
    lay(st.curPhase, a, b, thickness);
    events.back().after = ground();
  }
};

struct Span {
  int a, b;
  TimeCell cell;
};

std::string name(TimeCell c) {
  static const char* const kNames[] = {"Empty", "Laid", "Removed", "Cut"};
  return kNames[static_cast<int>(c)];
}

// Every cell of every row against spans of expected cells, Empty elsewhere; one line a wrong run.
std::string mismatches(const TimeView& view, const std::vector<std::vector<Span>>& expected) {
  std::ostringstream out;
  if (view.rows.size() != expected.size()) return "rows: " + std::to_string(view.rows.size());
  for (size_t r = 0; r < expected.size(); ++r) {
    for (int x = 1; x <= kColumns;) {
      auto want = [&](int col) {
        for (const Span& s : expected[r])
          if (col >= s.a && col <= s.b) return s.cell;
        return TimeCell::Empty;
      };
      const TimeCell got = view.rows[r].cells[static_cast<size_t>(x)], w = want(x);
      int end = x;
      while (end < kColumns && view.rows[r].cells[static_cast<size_t>(end + 1)] == got &&
             want(end + 1) == w)
        ++end;
      if (got != w)
        out << "row " << r << " columns " << x << "-" << end << ": " << name(got) << ", not "
            << name(w) << "\n";
      x = end + 1;
    }
  }
  return out.str();
}

TEST(TimeView, CellsOfCraterFaultErosionAndStaticEruptionAreKnownCellByCell) {
  Story s;
  s.erupt(colour::kLightRed, 100, 400, 10);  // 0: a lava flow, layer 1
  // 1: tephra, layer 2, with a crater down through it, the flow and into the basement
  s.erupt(colour::kLightCyan, 300, 900, 5, 350, 370, 20);
  s.fault(800, 30);                        // 2: the block from 800 on drops
  s.erode(780, 799, 8, 800, 820, 4);       // 3: the scarp worn back, sediment at its foot
  s.addStatic(1000, 1100, 2);              // 4: adds to the sediment layer 3
  s.erode(1050, 1100, 10, 1200, 1210, 1);  // 5: takes half of that away
  const TimeView view = timeView(s.events, s.st);

  using enum TimeCell;
  EXPECT_EQ(mismatches(view,
                       {
                           {{100, 349, Laid}, {350, 370, Removed}, {371, 400, Laid}},
                           {{300, 349, Laid},
                            {350, 370, Cut},
                            {371, 779, Laid},
                            {780, 799, Removed},
                            {800, 900, Laid}},
                           {},
                           {{780, 799, Cut}, {800, 820, Laid}},
                           {{1000, 1049, Laid}, {1050, 1100, Removed}},
                           {{1050, 1100, Cut}, {1200, 1210, Laid}},
                       }),
            "");
  EXPECT_EQ(view.rows[1].colour, colour::kLightCyan);
  EXPECT_EQ(view.rows[4].layer, 3);
  EXPECT_EQ(view.rows[2].faultTraces, std::vector<int16_t>{800});
  EXPECT_TRUE(view.rows[0].faultTraces.empty());
}

TEST(TimeView, LayerGoneFromTodayAndEventsWithoutLayerLeaveNoDeposit) {
  Story s;
  s.erupt(colour::kGreen, 10, 20, 3);
  EventTrace opened;  // an opened file: ground from nothing, no layer of its own
  opened.after = s.ground();
  EventTrace beyond = s.events[0];  // a layer above today's count, though its row holds tops
  beyond.layer = 2;
  for (int x = 10; x <= 20; ++x) s.st.layerTop(x, 2) = 200;
  EventTrace wild = s.events[0];
  wild.faultTraces = {-5, 3000};
  const std::vector<EventTrace> events = {opened, beyond, wild};
  const TimeView view = timeView(events, s.st);
  using enum TimeCell;
  EXPECT_EQ(mismatches(view, {{}, {{10, 20, Removed}}, {{10, 20, Laid}}}), "");
  EXPECT_EQ(view.rows[2].faultTraces, (std::vector<int16_t>{1, kColumns}));
}

TEST(TimeView, TraceBetweenTwoStacksFindsTheLayerTheDepositWentInto) {
  LayerStack before;
  before.curPhase = 3;
  for (int16_t k = 1; k <= 5; ++k) before.layerColor[static_cast<size_t>(k)] = k;
  before.surface.fill(50);
  struct Case {
    const char* what;
    int16_t phaseAfter;
    float groundAt10;  // the ground after, at column 10 (50 elsewhere)
    bool removes;
    int16_t layer, colour;
  };
  const Case cases[] = {
      {"an eruption opening layer 4", 4, 53, true, 4, 4},
      {"erosion opening layer 4, cutting only", 4, 40, true, 4, 4},
      {"a static eruption adding to layer 3", 3, 53, true, 3, 3},
      {"a static eruption that only cut a crater", 3, 40, true, 0, 0},
      {"a fault", 3, 40, false, 0, 0},
      {"an opened file of five layers", 5, 53, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LayerStack after = before;
    after.curPhase = c.phaseAfter;
    after.surface[10] = c.groundAt10;
    const EventTrace ev = traceBetween(before, after, c.removes, {7});
    EXPECT_EQ(ev.layer, c.layer);
    EXPECT_EQ(ev.colour, c.colour);
    EXPECT_EQ(ev.removes, c.removes);
    EXPECT_EQ(ev.before, before.surface);
    EXPECT_EQ(ev.after, after.surface);
    EXPECT_EQ(ev.faultTraces, std::vector<int16_t>{7});
  }
}

TEST(TimeView, BandsTileTheRowsNewestOnTopAndClicksFindThem) {
  for (const int n : {1, 3, 7, 200, 600, 1000}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(timeBand(n, 0).bottom, kTimeViewBottom);
    EXPECT_EQ(timeBand(n, n - 1).top, kTimeViewTop);
    TimeView view;
    view.rows.resize(static_cast<size_t>(n));
    for (int i = 0; i + 1 < n; ++i) EXPECT_EQ(timeBand(n, i).top, timeBand(n, i + 1).bottom);
    for (int i = 0; i < n; ++i) {
      const TimeBand band = timeBand(n, i);
      EXPECT_EQ(timeViewRowAt(view, band.top), i);
      EXPECT_EQ(timeViewRowAt(view, std::nextafter(band.bottom, 0.0f)), i);
    }
    EXPECT_EQ(timeViewRowAt(view, kTimeViewBottom), -1);
    EXPECT_EQ(timeViewRowAt(view, -0.5f), -1);
  }
  EXPECT_EQ(timeViewRowAt(TimeView{}, 300), -1);
}

// The pixels drawn one by one in `colour`.
std::set<std::pair<int, int>> pixelsIn(const std::vector<Call>& calls, int colour) {
  std::set<std::pair<int, int>> out;
  for (const Call& c : calls)
    if (c.op == "pixel" && c.value == colour)
      out.insert({static_cast<int>(c.x1), static_cast<int>(c.y1)});
  return out;
}
// The hatch over pixel columns [c0, c1) and rows [r0, r1): column plus row a multiple of 4.
std::set<std::pair<int, int>> hatchOver(int c0, int c1, int r0, int r1) {
  std::set<std::pair<int, int>> out;
  for (int px = c0; px < c1; ++px)
    for (int py = r0; py < r1; ++py)
      if ((px + py) % kHatchPixels == 0) out.insert({px, py});
  return out;
}

TEST(TimeView, DrawsLaidAsBoxesRemovedAsHatchCutsAndFaultsInInk) {
  TimeView view;
  view.rows.resize(2);
  TimeRow& old = view.rows[0];  // band y 300 to 600
  old.colour = colour::kLightRed;
  std::fill(old.cells.begin() + 10, old.cells.begin() + 21, TimeCell::Laid);
  std::fill(old.cells.begin() + 30, old.cells.begin() + 34, TimeCell::Removed);
  std::fill(old.cells.begin() + 40, old.cells.begin() + 46, TimeCell::Cut);
  TimeRow& young = view.rows[1];  // band y 0 to 300
  young.colour = colour::kLightCyan;
  std::fill(young.cells.begin() + 1, young.cells.end(), TimeCell::Removed);
  young.faultTraces = {1, 500};

  test::RecordingPlot plot;
  TimeViewStyle style;
  style.ink = colour::kBlack;
  style.chosen = 1;
  drawTimeView(plot, view, style);
  ASSERT_FALSE(plot.calls.empty());
  EXPECT_EQ(plot.calls[0].op, "clear");

  const std::vector<Call> boxes = plot.only("box");
  auto has = [&](Call c) { return std::find(boxes.begin(), boxes.end(), c) != boxes.end(); };
  EXPECT_TRUE(has({"box", 10, 300, 20, 599, colour::kLightRed, {}}));
  EXPECT_TRUE(has({"box", 40, 449, 45, 449, colour::kBlack, {}}));  // the cut, mid-band
  EXPECT_TRUE(has({"box", 1, 0, 2, 299, colour::kBlack, {}}));      // a trace at the edge
  EXPECT_TRUE(has({"box", 499, 0, 501, 299, colour::kBlack, {}}));
  EXPECT_TRUE(has({"box", 1, 0, 1280, 0, colour::kBlack, {}}));  // the chosen row's frame
  EXPECT_TRUE(has({"box", 1, 299, 1280, 299, colour::kBlack, {}}));
  EXPECT_TRUE(has({"box", 1, 601, 1280, 660, colour::kBlue, {}}));  // the km scale
  const auto red = std::count_if(boxes.begin(), boxes.end(),
                                 [](const Call& c) { return c.value == colour::kLightRed; });
  EXPECT_EQ(red, 1) << "only the laid run is solid";

  // The hatch: exactly the pixels of each run whose column plus row is a multiple of 4, within
  // the surface (1280 pixels wide: column 1280 lies beyond its edge, as in the section).
  EXPECT_EQ(pixelsIn(plot.calls, colour::kLightRed), hatchOver(30, 34, 300, 600));
  EXPECT_EQ(pixelsIn(plot.calls, colour::kLightCyan), hatchOver(1, 1280, 0, 300));
}

}  // namespace
}  // namespace tovan

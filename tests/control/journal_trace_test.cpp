// What each event did to the section, kept beside the journal for the time view: the ground
// before and after it, chained from event to event, and the cells of the time view it gives
// against the layer stack as it stands; Undo and Redo move the traces with their events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/journal_recorder.h"
#include "fakes/fakes.h"
#include "model/time_view.h"
#include "model/units.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

struct JournalTraces : test::StartedProgram {
  Program& p = rig.c();

  // Clicks Erupt and Halt once `cycles` erosion cycles have begun.
  void erode(long long cycles) {
    choose(f.mnuTec);
    f.opErode.click();
    f.Command2.click();
    const long long first = p.cyclesBegun;
    rig.pump.onYield = [this, first, cycles] {
      if (p.cyclesBegun - first >= cycles && f.cmdHalt.reachable()) {
        rig.pump.onYield = nullptr;
        f.cmdHalt.click();
      }
    };
    f.cmdErupt.click();
    rig.pump.onYield = nullptr;
  }
  std::shared_ptr<const EventTrace> trace(std::size_t i) const {
    return p.journal.events().at(i).trace.trace;
  }
  bool lowered(std::size_t i, int x) const { return trace(i)->after[x] < trace(i)->before[x]; }
  bool moved(std::size_t i, int x) const { return trace(i)->after[x] != trace(i)->before[x]; }
};

// A lava flow, a Plinian fall, a second flow, a fault, erosion and a caldera-forming Plinian
// eruption: each event's row of the time view says what the layer stack says of its deposit.
TEST_F(JournalTraces, TheTimeViewsCellsAgreeWithTheLayerStack) {
  p.rng.seed(13);
  std::array<float, kColumns + 1> start{};
  for (int x = 1; x <= kColumns; ++x) start[x] = ground(st, x);
  commit(f.mnuLava, "8");
  eruptFor(6);
  commit(f.mnuPlin, "12");
  eruptFor(3);
  commit(f.mnuLava, "17");
  eruptFor(4);
  choose(f.mnuTec);
  f.opFault.click();
  f.txtTloc.setText("10");
  f.txtMag.setText("15");
  f.txtDip.setText("2");
  f.Command2.click();
  f.cmdErupt.click();
  erode(12);
  commit(f.mnuPlin, "12.8");
  if (!f.chkCaldDiat.checked()) f.chkCaldDiat.click();
  f.Command1.click();
  eruptFor(3);

  const std::vector<std::string> kinds{"Basaltic Lava", "Plinian", "Basaltic Lava",
                                       "Faulting",      "Erosion", "Plinian"};
  ASSERT_EQ(p.journal.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    ASSERT_EQ(p.journal.events()[i].kind, kinds[i]);
    ASSERT_TRUE(trace(i)) << i;
  }
  // Each event begins on the ground the one before it left, and the last leaves today's.
  for (int x = 1; x <= kColumns; ++x) {
    ASSERT_EQ(trace(0)->before[x], start[x]) << x;
    for (std::size_t i = 1; i < kinds.size(); ++i)
      ASSERT_EQ(trace(i)->before[x], trace(i - 1)->after[x]) << i << " at " << x;
    ASSERT_EQ(trace(kinds.size() - 1)->after[x], ground(st, x)) << x;
  }
  // The fault drops its block whole, at the trace typed (10 km), and lays nothing.
  EXPECT_FALSE(trace(3)->removes);
  EXPECT_EQ(trace(3)->layer, 0);
  EXPECT_EQ(trace(3)->faultTraces, std::vector<int16_t>{500});
  for (std::size_t i : {0u, 1u, 2u, 4u, 5u}) {
    EXPECT_TRUE(trace(i)->removes) << i;
    EXPECT_TRUE(trace(i)->faultTraces.empty()) << i;
    EXPECT_EQ(trace(i)->layer, p.journal.events()[i].layer) << i;
  }

  const TimeView view = journalTimeView(p);
  ASSERT_EQ(view.rows.size(), kinds.size());
  std::vector<int> laid(kinds.size()), removed(kinds.size()), cut(kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const TimeRow& row = view.rows[i];
    const int k = trace(i)->layer;
    EXPECT_EQ(row.layer, k);
    EXPECT_EQ(row.faultTraces, trace(i)->faultTraces);
    for (int x = 1; x <= kColumns; ++x) {
      const TimeCell cell = row.cells[x];
      laid[i] += cell == TimeCell::Laid;
      removed[i] += cell == TimeCell::Removed;
      cut[i] += cell == TimeCell::Cut;
      if (k == 0) {
        ASSERT_EQ(cell, TimeCell::Empty) << i << " at " << x;
        continue;
      }
      const bool thick = k <= st.curPhase && st.layerTop(x, k) > st.layerTop(x, k - 1);
      if (cell == TimeCell::Laid) {
        ASSERT_TRUE(thick) << i << " at " << x;
      }
      if (trace(i)->after[x] > trace(i)->before[x]) {
        ASSERT_EQ(cell, thick ? TimeCell::Laid : TimeCell::Removed) << i << " at " << x;
      }
      // What was laid and is gone, a later event took: one that removes, or a fault, moved the
      // ground there (a caldera may sink the old layers and bury the hollow in the same event).
      if (cell == TimeCell::Removed) {
        bool taken = false;
        for (std::size_t j = i + 1; j < kinds.size(); ++j)
          taken = taken || (moved(j, x) && (trace(j)->removes || !trace(j)->faultTraces.empty()));
        ASSERT_TRUE(taken) << i << " at " << x;
      }
      if (cell == TimeCell::Cut) {
        ASSERT_TRUE(lowered(i, x)) << i << " at " << x;
      }
    }
  }
  // Erosion wore the second flow away; the rest of the first flow, the falls and the sediment
  // are still there.
  for (std::size_t i : {0u, 1u, 4u, 5u}) EXPECT_GT(laid[i], 0) << kinds[i];
  EXPECT_EQ(laid[2], 0);
  EXPECT_GT(removed[2], 0);
  EXPECT_GT(removed[0], 0);
  EXPECT_GT(removed[1], 0);
  EXPECT_GT(cut[4], 0) << "erosion marks what it removed";
  EXPECT_GT(cut[5], 0) << "the caldera marks what it removed";

  // Undo takes the last event's row with it, Redo brings back the very trace.
  const std::shared_ptr<const EventTrace> last = trace(5);
  f.mnuUndo.click();
  ASSERT_EQ(journalTimeView(p).rows.size(), kinds.size() - 1);
  EXPECT_EQ(trace(4)->after, last->before);
  f.mnuRedo.click();
  ASSERT_EQ(p.journal.size(), kinds.size());
  EXPECT_EQ(trace(5), last);
}

// An automatic history's faulting intervals give their faults' traces, the last one where the
// panel shows it; no other event has any.
TEST_F(JournalTraces, AutomaticFaultsGiveTheirTraces) {
  p.rng.seed(5);
  choose(f.mnuAuto);
  rig.pump.onYield = [this] {
    if (st.curPhase >= 30 && f.cmdHalt.reachable()) {
      rig.pump.onYield = nullptr;
      f.cmdHalt.click();
    }
  };
  f.cmdErupt.click();
  rig.pump.onYield = nullptr;
  int faults = 0;
  for (const JournalEvent& e : p.journal.events()) {
    ASSERT_TRUE(e.trace.trace) << e.number;
    const std::vector<int16_t>& traces = e.trace.trace->faultTraces;
    if (e.kind != "Faulting") {
      EXPECT_TRUE(traces.empty()) << e.number << " " << e.kind;
      EXPECT_TRUE(e.trace.trace->removes) << e.number;
      continue;
    }
    ++faults;
    EXPECT_FALSE(e.trace.trace->removes);
    ASSERT_FALSE(traces.empty()) << e.number;
    std::string typed;
    for (const JournalParam& param : e.params)
      if (param.name == "vent") typed = param.value;
    EXPECT_EQ(formatFixed(columnsToKm(static_cast<float>(traces.back())), 1), typed) << e.number;
    for (int16_t x : traces) EXPECT_TRUE(x >= 40 && x <= 600) << x;
  }
  EXPECT_GT(faults, 0) << "no faulting interval to look at: pick another seed";
}

}  // namespace
}  // namespace tovan

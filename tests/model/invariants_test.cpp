// What must hold of the record between phases: a sound record passes, and every rule names the
// first place a planted fault breaks it.
#include "model/invariants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "model/sim_state.h"

namespace tovan {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Three layers of a cone around column 640 with fractional slopes, the ground on the top one.
std::unique_ptr<SimState> soundRecord() {
  auto st = std::make_unique<SimState>();
  st->curPhase = 3;
  st->ventX = 640;
  st->gravity = 0.49f;
  st->speedFactor = 1;
  st->lavaLeft = 500, st->lavaRight = 800;
  st->pfAlt = 1;
  const int16_t colours[] = {12, 2, 9};
  for (int k = 1; k <= 3; ++k) {
    const auto i = static_cast<size_t>(k);
    st->ventCol[i] = static_cast<int16_t>(600 + 20 * k);
    st->ventElev[i] = static_cast<float>(k - 1) / 3.0f;
    st->layerColor[i] = colours[k - 1];
    for (int x = 1; x <= kColumns; ++x)
      st->layerTop(x, k) = std::max(0.0f, 10.0f * k - static_cast<float>(std::abs(x - 640)) / 7);
  }
  for (int x = 1; x <= kColumns; ++x) st->surface[static_cast<size_t>(x)] = st->layerTop(x, 3);
  return st;
}

TEST(Invariants, ASoundRecordHasNoFaults) {
  const auto st = soundRecord();
  EXPECT_THAT(recordFaults(*st, 3), IsEmpty());
}

TEST(Invariants, EachRuleNamesWhereItBreaks) {
  struct Case {
    const char* fault;
    std::function<void(SimState&)> plant;
    size_t lines;
  } cases[] = {
      {"surface[700] 22.42857 is not the top of layer 3, 21.42857",
       [](SimState& s) { s.surface[700] += 1; }, 1},
      {"surface[1] 1 is not the top of layer 3, 0 (and 1279 more)",
       [](SimState& s) {
         for (int x = 1; x <= kColumns; ++x) s.surface[static_cast<size_t>(x)] += 1;
       },
       1},
      {"surface[700] 22.42857 is not the top of layer 3, 21.42857 (and 1 more)",
       [](SimState& s) { s.surface[700] += 1, s.surface[701] += 1; }, 1},
      {"surface[0] holds 2", [](SimState& s) { s.surface[0] = 2; }, 1},
      {"layerTop[0][2] holds 1", [](SimState& s) { s.layerTop(0, 2) = 1; }, 1},
      // The basement is a layer like any other there.
      {"layerTop[0][0] holds 3", [](SimState& s) { s.layerTop(0, 0) = 3; }, 1},
      // Fronts, rims and spans are all 0 before their process ran, else all in the section.
      {"lavaLeft 5, lavaRight 0 are not all in the section",
       [](SimState& s) { s.lavaLeft = 5, s.lavaRight = 0; }, 1},
      {"caldLeft 100, caldRight 1281 are not all in the section",
       [](SimState& s) { s.caldLeft = 100, s.caldRight = 1281; }, 1},
      {"scarpBaseX -1 lies outside the section", [](SimState& s) { s.scarpBaseX = -1; }, 1},
      {"collapseRunOut 1, collapseSpanStart 0, collapseSpanEnd 9 are not all in the section",
       [](SimState& s) { s.collapse.runOutEnd = 1, s.collapse.spanEnd = 9; }, 1},
      {"cloudLeftColumn 1, cloudRightColumn 1281 are not all in the section",
       [](SimState& s) { s.cloud.left.column = 1, s.cloud.right.column = 1281; }, 1},
      // A stored layer beyond what a file holds breaks the range, and the file refuses it.
      {"layerTop[5][2] 2E+07 is not a finite elevation within the file's range",
       [](SimState& s) { s.layerTop(5, 2) = 2e7f; }, 2},
      {"layerTop[5][2] 10000001 is not a finite elevation within the file's range",
       [](SimState& s) { s.layerTop(5, 2) = 10000001.0f; }, 1},
      {"ventElev[2] -inf is not a finite elevation", [](SimState& s) { s.ventElev[2] = -kInf; }, 2},
      // Rows above the stored layers and the particle table are only to be finite.
      {"layerTop[9][50] is nan", [](SimState& s) { s.layerTop(9, 50) = kNaN; }, 1},
      {"pVx[3] is inf", [](SimState& s) { s.pVx[3] = kInf; }, 1},
      // The first entry of each table counts as much as any other.
      {"pDir[0] is nan", [](SimState& s) { s.pDir[0] = s.pVx[0] = s.pVy[0] = kNaN; }, 3},
      {"ventElev[0] is nan", [](SimState& s) { s.ventElev[0] = kNaN; }, 1},
      {"gravity is nan", [](SimState& s) { s.gravity = kNaN; }, 1},
      {"cloudLeftDotY is inf", [](SimState& s) { s.cloud.left.dotY = kInf; }, 1},
      {"layerColor[50] 16 is not 0 to 15", [](SimState& s) { s.layerColor[50] = 16; }, 1},
      {"eruptKind 9 is not a kind", [](SimState& s) { s.eruptKind = static_cast<EruptionKind>(9); },
       1},
      {"lastKind 7 is not a kind", [](SimState& s) { s.lastKind = static_cast<EruptionKind>(7); },
       1},
      // Only the file knows that a toggle is 0 or 1.
      {"the saved layers do not read back", [](SimState& s) { s.pfAlt = 2; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    auto st = soundRecord();
    c.plant(*st);
    const std::vector<std::string> faults = recordFaults(*st, 3);
    ASSERT_EQ(faults.size(), c.lines) << (faults.empty() ? "" : faults[0]);
    EXPECT_THAT(faults[0], HasSubstr(c.fault));
  }
}

// A vent typed at 0 km, or read from a file off the edge, is what the record holds: every process
// takes its vent within the section, so no vent column is a fault.
TEST(Invariants, AVentMayHoldAnyColumn) {
  for (const int16_t vent : {int16_t{-32768}, int16_t{0}, int16_t{1281}, int16_t{32767}}) {
    SCOPED_TRACE(vent);
    auto st = soundRecord();
    st->ventX = vent;
    st->ventCol[2] = vent;
    EXPECT_THAT(recordFaults(*st, 3), IsEmpty());
  }
}

// Between the opening of a layer and the end of its phase, the ground is the top of the layer
// below.
TEST(Invariants, AnOpenLayerDoesNotCountForItsTops) {
  auto st = soundRecord();
  st->curPhase = 4;
  st->ventCol[4] = 640;
  EXPECT_THAT(recordFaults(*st, 3), IsEmpty());
  const auto stored = recordFaults(*st, 4);
  ASSERT_FALSE(stored.empty());
  EXPECT_THAT(stored[0], HasSubstr("is not the top of layer 4"));
}

TEST(Invariants, TheLayerCountMustBeOneTheRecordHolds) {
  auto st = soundRecord();
  EXPECT_THAT(recordFaults(*st, 4),
              testing::ElementsAre("4 layers cannot be stored with curPhase 3"));
  st->curPhase = 101;
  EXPECT_THAT(recordFaults(*st, 3), testing::Contains("curPhase 101 is not 0 to 100"));
}

}  // namespace
}  // namespace tovan

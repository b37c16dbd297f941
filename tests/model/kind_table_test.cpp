#include "model/kind_table.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "eruptions/eruptions.h"
#include "model/deposit_kinds.h"
#include "model/form.h"
#include "model/sim_state.h"

namespace tovan {
namespace {

// A layer's kind is told by its colour alone, so no two deposits may share a colour: each row's
// colours must name its own deposit back, and its toggle must be its own.
TEST(KindTable, EveryDepositColourNamesItsOwnDeposit) {
  std::set<int> colours;
  std::vector<int16_t SimState::*> toggles;
  std::vector<const Deposit*> deposits;
  for (const KindRow& row : kindRows()) deposits.push_back(&row.deposit);
  deposits.push_back(&kDiatremeFill);
  deposits.push_back(&kSediments);
  for (const Deposit* d : deposits) {
    ASSERT_GE(d->colourCount, 1) << d->name;
    for (int i = 0; i < d->colourCount; ++i) {
      const int c = d->colours[static_cast<size_t>(i)];
      EXPECT_TRUE(colours.insert(c).second) << d->name << " shares colour " << c;
      EXPECT_EQ(depositKind(1, c), d->name) << c;
      EXPECT_EQ(&depositOfColour(c), d) << c;
    }
  }
  for (const KindRow& row : kindRows()) {
    // Two colours alternate by a toggle of the kind's own; one colour needs none.
    EXPECT_EQ(row.toggle != nullptr, row.deposit.colourCount == 2) << row.deposit.name;
    if (!row.toggle) continue;
    for (int16_t SimState::*other : toggles) EXPECT_NE(other, row.toggle) << row.deposit.name;
    toggles.push_back(row.toggle);
  }
}

// The legend shows every kind's deposit and the sediments, each of its colours once, and its
// swatches in the same order as its captions.
TEST(KindTable, TheLegendShowsEachKindsColoursUnderItsName) {
  const std::vector<int> swatches = legendColours();
  size_t next = 0;
  for (const Deposit* d : legendDeposits())
    for (int i = 0; i < d->colourCount; ++i) {
      ASSERT_LT(next, swatches.size());
      EXPECT_EQ(depositKind(1, swatches[next++]), d->name);
    }
  EXPECT_EQ(next, swatches.size());
  EXPECT_EQ(legendDeposits().size(), kindRows().size() + 1);
  EXPECT_EQ(legendDeposits().back(), &kSediments);
}

// Every kind has one row and one menu item of its own; a kind code no row has (a record's field
// set by a script) has no row and no process.
TEST(KindTable, EachKindHasOneRowAndItemAndAStrayCodeNone) {
  Form f;
  std::set<EruptionKind> kinds;
  std::set<const Control*> items;
  for (const KindRow& row : kindRows()) {
    EXPECT_TRUE(kinds.insert(row.kind).second);
    EXPECT_TRUE(items.insert(&(f.*row.item)).second);
    EXPECT_EQ(findKindRow(row.kind), &row);
  }
  EXPECT_EQ(findKindRow(EruptionKind::None), nullptr);
  EXPECT_EQ(findKindRow(static_cast<EruptionKind>(7)), nullptr);
  EXPECT_EQ(eruptionOf(EruptionKind::None), nullptr);
  EXPECT_EQ(eruptionOf(static_cast<EruptionKind>(7)), nullptr);
  EXPECT_EQ(eruptionOf(static_cast<EruptionKind>(-1)), nullptr);
}

}  // namespace
}  // namespace tovan

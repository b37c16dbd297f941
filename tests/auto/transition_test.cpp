/*
 * Checks how the kind of the next eruption follows from the kind before, the phase and a draw r,
 * with no window or random generator involved. Hand-picked draws come first, then both sides of
 * each range end in the rows listed, then a sweep of draws that bounds the result. The last test
 * covers the separate step that swaps lava kinds for others. The tests share only the short
 * constants and can run in any order.
 */
#include "auto/transition.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tovan {
namespace {

// kCollapse stands below only as the kind before, never as an expected result.
constexpr EruptionKind kFlow = EruptionKind::PyroclasticFlow, kStrom = EruptionKind::Strombolian,
                       kLava = EruptionKind::BasalticLava, kDome = EruptionKind::SilicicDome,
                       kPlinian = EruptionKind::Plinian, kCollapse = EruptionKind::SectorCollapse;

// The same draw can give another kind once the phase reaches 20: after kFlow, 0.81 at phase 19 is
// past the last end, 0.8, and gives kPlinian, while 0.85 at phase 20 is still under 0.9 and gives
// kDome.
TEST(Transition, RowsOfTheTableAtTheirEnds) {
  const struct {
    EruptionKind previous;
    int phase;
    float r;
    EruptionKind next;
  } cases[] = {
      // The first turn after a reset takes kind 1: r = 0.5 gives lava in a young section.
      {kFlow, 0, 0.5f, kLava},         {kFlow, 19, 0.2f, kFlow},      {kFlow, 19, 0.2001f, kStrom},
      {kFlow, 19, 0.81f, kPlinian},    {kFlow, 20, 0.85f, kDome},     {kFlow, 20, 0.1f, kFlow},
      {kStrom, 5, 0.35f, kFlow},       {kStrom, 5, 0.7f, kLava},      {kStrom, 5, 0.84f, kDome},
      {kStrom, 30, 0.45f, kLava},      {kStrom, 30, 0.81f, kPlinian}, {kLava, 10, 0.4f, kLava},
      {kLava, 10, 0.9f, kStrom},       {kLava, 10, 0.96f, kPlinian},  {kLava, 25, 0.25f, kFlow},
      {kLava, 25, 0.9f, kDome},        {kDome, 3, 0.31f, kFlow},      {kDome, 3, 0.65f, kLava},
      {kDome, 3, 0.71f, kPlinian},     {kDome, 40, 0.62f, kStrom},    {kDome, 40, 0.58f, kFlow},
      {kPlinian, 1, 0.1f, kPlinian},   {kPlinian, 1, 0.6f, kStrom},   {kPlinian, 99, 0.7f, kLava},
      {kPlinian, 99, 0.76f, kDome},    {kPlinian, 99, 0.5f, kFlow},   {kCollapse, 2, 0.0f, kFlow},
      {kCollapse, 2, 0.33f, kStrom},   {kCollapse, 2, 0.4f, kLava},   {kCollapse, 2, 0.5f, kDome},
      {kCollapse, 2, 0.99f, kPlinian},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nextKind(c.previous, c.phase, c.r), c.next)
        << kindCode(c.previous) << " at phase " << c.phase << ", r = " << c.r;
}

// Every end of every range of the table, as a teacher reads it: at the end the lower kind, just
// above it the next.
TEST(Transition, EveryRangeEndsWhereTheTableSays) {
  const struct {
    EruptionKind previous;
    int phase;
    // Upper ends in rising order, each belonging to the range below it; the fifth kind has no end
    // here and takes what lies above the fourth.
    float ends[4];
    // A row starts with the previous kind itself, except after kCollapse, which cannot repeat and
    // starts with kFlow.
    EruptionKind kinds[5];
  } rows[] = {
      {kFlow, 0, {0.2f, 0.4f, 0.6f, 0.8f}, {kFlow, kStrom, kLava, kDome, kPlinian}},
      {kFlow, 20, {0.1f, 0.3f, 0.5f, 0.9f}, {kFlow, kStrom, kLava, kDome, kPlinian}},
      {kStrom, 0, {0.3f, 0.4f, 0.7f, 0.85f}, {kStrom, kFlow, kLava, kDome, kPlinian}},
      {kStrom, 20, {0.3f, 0.4f, 0.5f, 0.8f}, {kStrom, kFlow, kLava, kDome, kPlinian}},
      {kLava, 0, {0.4f, 0.5f, 0.9f, 0.95f}, {kLava, kFlow, kStrom, kDome, kPlinian}},
      {kLava, 20, {0.2f, 0.3f, 0.6f, 0.95f}, {kLava, kFlow, kStrom, kDome, kPlinian}},
      {kDome, 0, {0.3f, 0.5f, 0.6f, 0.7f}, {kDome, kFlow, kStrom, kLava, kPlinian}},
      {kDome, 20, {0.3f, 0.6f, 0.65f, 0.7f}, {kDome, kFlow, kStrom, kLava, kPlinian}},
      {kPlinian, 0, {0.2f, 0.55f, 0.65f, 0.75f}, {kPlinian, kFlow, kStrom, kLava, kDome}},
      {kPlinian, 20, {0.2f, 0.55f, 0.65f, 0.75f}, {kPlinian, kFlow, kStrom, kLava, kDome}},
      {kCollapse, 0, {0.3f, 0.35f, 0.4f, 0.7f}, {kFlow, kStrom, kLava, kDome, kPlinian}},
  };
  for (const auto& row : rows) {
    for (int i = 0; i < 4; ++i) {
      const float end = row.ends[i];
      // The next float up leaves no gap for a misplaced end. It also pins single precision: 0.2f
      // is slightly more than the double 0.2, so comparing with the double would put it in the
      // next range.
      const float above = std::nextafter(end, 1.0f);
      EXPECT_EQ(nextKind(row.previous, row.phase, end), row.kinds[i])
          << kindCode(row.previous) << " at phase " << row.phase << ", r = " << end;
      EXPECT_EQ(nextKind(row.previous, row.phase, above), row.kinds[i + 1])
          << kindCode(row.previous) << " at phase " << row.phase << ", just above " << end;
    }
  }
}

TEST(Transition, NeverACollapseAndEveryDrawLeadsToAnEruptionKind) {
  for (int previous = 1; previous <= 6; ++previous)
    for (int phase : {0, 19, 20, 100})
      for (int i = 0; i < 1000; ++i) {
        // The float divisor matters: integer division would make each draw 0. The draws run from 0
        // to 0.999.
        const int next =
            kindCode(nextKind(static_cast<EruptionKind>(previous), phase, i / 1000.0f));
        ASSERT_GE(next, 1);
        ASSERT_LE(next, 5);
      }
}

// Each lava kind has its own substitute, and the other three kinds must come back unchanged.
TEST(Transition, StaticEruptionsReplaceTheLavaKinds) {
  EXPECT_EQ(withoutLava(kLava), kStrom);
  EXPECT_EQ(withoutLava(kDome), kFlow);
  for (EruptionKind k : {kFlow, kStrom, kPlinian}) EXPECT_EQ(withoutLava(k), k);
}

}  // namespace
}  // namespace tovan

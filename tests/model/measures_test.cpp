#include "model/measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "model/kind_table.h"

namespace tovan {
namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

struct Section {
  std::unique_ptr<SimState> state = std::make_unique<SimState>();
  SimState& st = *state;
  // The ground at every column, the top of the basement and of one layer with no thickness.
  template <typename Height>
  void ground(Height height) {
    st.curPhase = 1;
    for (int x = 1; x <= kColumns; ++x) {
      st.surface[static_cast<size_t>(x)] = height(x);
      st.layerTop(x, 0) = st.layerTop(x, 1) = height(x);
    }
  }
};

// A ramp rising 1 unit in 2 columns (and one falling 3 in 1) reads its own angle at every
// column, the edges included, and so does a line measured between points shown at any
// exaggeration, once read back to true elevations.
TEST(Measures, ARampReadsItsAngleAtEveryColumnAndEveryExaggeration) {
  struct Ramp {
    float rise;  // units a column
    double degrees;
  };
  for (const Ramp ramp :
       {Ramp{0.5f, std::atan(0.5) * kDeg}, Ramp{-3.0f, -std::atan(3.0) * kDeg}, Ramp{0.0f, 0.0}}) {
    Section s;
    s.ground([&](int x) { return 4000.0f + ramp.rise * static_cast<float>(x); });
    for (int x : {1, 2, 3, 640, 1279, 1280})
      EXPECT_NEAR(slopeAt(s.st, x), ramp.degrees, 1e-3) << "rise " << ramp.rise << " at " << x;
    for (int factor : kExaggerations) {
      const int a = 300, b = 700;
      const auto e = [&](int x) { return s.st.surface[static_cast<size_t>(x)]; };
      const float y1 = shownY(e(a), factor), y2 = shownY(e(b), factor);
      const Measure m = measureLine(a / 50.0, unitsToMetres(elevationAtShownY(y1, factor)),
                                    b / 50.0, unitsToMetres(elevationAtShownY(y2, factor)));
      EXPECT_NEAR(m.angleDeg, ramp.degrees, 1e-3) << "at " << factor << "x";
    }
  }
  // Only heights above the datum stretch.
  EXPECT_EQ(shownY(10, 5), 550);
  EXPECT_EQ(shownY(-10, 5), 610);
  EXPECT_EQ(elevationAtShownY(610, 5), -10);
}

// A single step is seen over the window's five columns, and only there.
TEST(Measures, TheSlopeIsFittedOverFiveColumns) {
  Section s;
  s.ground([](int x) { return x > 640 ? 5.0f : 0.0f; });
  EXPECT_EQ(slopeAt(s.st, 637), 0);
  EXPECT_EQ(slopeAt(s.st, 643), 0);
  // Least squares over 638..642 (0 0 0 5 5): gradient 1.5 units a column.
  EXPECT_NEAR(slopeAt(s.st, 640), std::atan(1.5) * kDeg, 1e-3);
}

TEST(Measures, AMeasuredLineGivesDistanceHeightAndAngle) {
  struct Case {
    double x1, y1, x2, y2, km, m, deg;
  };
  for (const Case c :
       {Case{1, 100, 2, 100, 1, 0, 0},
        Case{2, 0, 1, 1000, 1, 1000, 45},  // leftwards: distance unsigned
        Case{5, 500, 5.5, 0, 0.5, -500, -45}, Case{3, 0, 3, 20, 0, 20, 90},
        Case{0, 0, 10, 1000 * std::tan(30 / kDeg) * 10, 10, 1000 * std::tan(30 / kDeg) * 10, 30}}) {
    const Measure m = measureLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_NEAR(m.distanceKm, c.km, 1e-9);
    EXPECT_NEAR(m.heightM, c.m, 1e-9);
    EXPECT_NEAR(m.angleDeg, c.deg, 1e-9) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

// A tephra layer thinning exactly exponentially, halving every 2 km downwind and every 0.5 km
// upwind, is fitted back to those half-distances with an R^2 of 1.
TEST(Measures, AnExponentialLayerIsFittedBackToItsHalfDistance) {
  Section s;
  SimState& st = s.st;
  const int vent = 400;
  st.curPhase = 1;
  st.ventCol[1] = vent;
  st.layerColor[1] = kindRow(EruptionKind::Plinian).deposit.colours[1];
  st.fallDrift[1] = -2.0f;  // the wind blew to the left
  for (int x = 1; x <= kColumns; ++x) {
    const double km = std::abs(x - vent) / 50.0;
    const double half = x < vent ? 2.0 : 0.5;
    const auto units = static_cast<float>(10.0 * std::exp2(-km / half));
    st.layerTop(x, 1) = x == vent ? 10 : units;
  }
  ASSERT_EQ(youngestTephra(st), 1);
  const auto t = thinningOf(st, 1);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->downwind.dir, -1);
  ASSERT_TRUE(t->downwind.fit && t->upwind.fit);
  EXPECT_EQ(t->downwind.points.size(), vent - 1u);
  EXPECT_NEAR(*t->downwind.fit->halfDistanceKm, 2.0, 1e-4);
  EXPECT_NEAR(*t->upwind.fit->halfDistanceKm, 0.5, 1e-4);
  EXPECT_NEAR(*t->downwind.fit->r2, 1.0, 1e-9);
  EXPECT_NEAR(*t->upwind.fit->r2, 1.0, 1e-9);
  EXPECT_NEAR(t->downwind.points.front().thicknessM, 200 * std::exp2(-0.02 / 2), 1e-3);

  // Without a wind, right is downwind.
  st.fallDrift[1] = 0;
  EXPECT_EQ(thinningOf(st, 1)->downwind.dir, 1);
  EXPECT_FALSE(thinningOf(st, 2));
}

// A blanket of one unit does not thin: no half-distance, and nothing for R^2 to explain; a
// deposit thickening away from the vent has an R^2 but no half-distance; one point is no fit.
TEST(Measures, ABlanketHasNoHalfDistance) {
  const auto blanket = fitThinning({{0.02, 20}, {0.04, 20}, {1.5, 20}});
  ASSERT_TRUE(blanket);
  EXPECT_FALSE(blanket->halfDistanceKm);
  EXPECT_FALSE(blanket->r2);
  const auto thicker = fitThinning({{1, 20}, {2, 40}, {3, 80}});
  ASSERT_TRUE(thicker);
  EXPECT_FALSE(thicker->halfDistanceKm);
  EXPECT_NEAR(*thicker->r2, 1.0, 1e-12);
  EXPECT_FALSE(fitThinning({{1, 20}}));
  EXPECT_FALSE(fitThinning({{1, 20}, {1, 40}}));
}

// What Copy puts on the clipboard: a header, then downwind before upwind, km to 10 m and metres
// to a decimetre.
TEST(Measures, TheCsvListsDownwindThenUpwind) {
  Thinning t;
  t.downwind.points = {{0.02, 20}, {1.234, 13.26}};
  t.upwind.points = {{0.5, 6.75}};
  EXPECT_EQ(thinningCsv(t),
            "Side,Distance (km),Thickness (m)\ndownwind,0.02,20.0\ndownwind,1.23,13.3\n"
            "upwind,0.50,6.8\n");
}

// A collapse from a cone's summit onto a plain that rises beyond it: the line falls from the
// summit over the scarp top and meets the ground where H - heim x distance first lies below it.
TEST(Measures, TheEnergyLineOfACollapseMeetsTheGroundByTheHeimRule) {
  Section s;
  SimState& st = s.st;
  // A cone of 100 units at column 640, flanks of 1 in 2, a plain at 0 and, from 900, a rise of
  // 1 in 8: the line 100 - 0.25 |x - 640| first lies below 0.125 (x - 900) at column 994.
  s.ground([](int x) {
    const float cone = 100.0f - 0.5f * static_cast<float>(std::abs(x - 640));
    const float rise = 0.125f * static_cast<float>(x - 900);
    return std::max({cone, rise, 0.0f});
  });
  st.layerColor[1] = colour::kBrightWhite;
  st.energy[1] = EnergyRun{EruptionKind::SectorCollapse, 1, 640, 700, 1, 100.0f, 0.25f};
  auto line = energyLineOf(st);
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->meets);
  EXPECT_EQ(line->reachColumn, 994);
  EXPECT_EQ(line->depositEnd, 0);  // the layer has no thickness of its own
  EXPECT_FALSE(line->depositHL);

  // Sliding left there is no rise, and a line falling 1 in 10 runs off the section's edge.
  st.energy[1].dir = -1;
  st.energy[1].from = 580;
  st.energy[1].heim = 0.1f;
  line = energyLineOf(st);
  EXPECT_FALSE(line->meets);
  EXPECT_EQ(line->reachColumn, 1);

  // Taken back (the layer is gone, or another kind's now): no line.
  st.layerColor[1] = colour::kLightRed;
  EXPECT_FALSE(energyLineOf(st));
  st.layerColor[1] = colour::kBrightWhite;
  st.curPhase = 0;
  EXPECT_FALSE(energyLineOf(st));
}

// A flow from a source 60 units over its vent at 640, laid one unit thick from 600 to 800 on flat
// ground: it reaches farther to the right, so that is the side measured; by hand the deposit's
// H/L is (60 - 1) / 160, and the line 60 - 0.25 d falls below the bare ground at d = 241.
TEST(Measures, TheDepositHLOfAFlowIsTheDropOverTheDistanceToItsFarEnd) {
  Section s;
  SimState& st = s.st;
  s.ground([](int x) { return x >= 600 && x <= 800 ? 1.0f : 0.0f; });
  for (int x = 1; x <= kColumns; ++x) st.layerTop(x, 0) = 0;
  st.layerColor[1] = kindRow(EruptionKind::PyroclasticFlow).deposit.colours[0];
  st.energy[1] = EnergyRun{EruptionKind::PyroclasticFlow, 1, 640, 640, 0, 60.0f, 0.25f};
  const auto line = energyLineOf(st);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->dir, 1);
  EXPECT_EQ(line->depositEnd, 800);
  ASSERT_TRUE(line->depositHL);
  EXPECT_NEAR(*line->depositHL, 59.0 / 160.0, 1e-6);
  EXPECT_EQ(line->reachColumn, 881);
  EXPECT_NEAR(line->elevationAt(540), 35.0f, 1e-4);

  // Laid farther to the left, the left is measured.
  for (int x = 400; x < 600; ++x) st.layerTop(x, 1) = 1;
  EXPECT_EQ(energyLineOf(st)->dir, -1);
  EXPECT_EQ(energyLineOf(st)->depositEnd, 400);
}

}  // namespace
}  // namespace tovan

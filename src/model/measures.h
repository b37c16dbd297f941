// What a student can measure on the section, at true scale: a column and an elevation unit are
// both 20 m, so slopes and angles come straight from the record, whatever the picture's
// exaggeration. Columns are 1 to 1280, distances in km, heights in m above the datum, angles in
// degrees. Nothing here changes the record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/sim_state.h"
#include "model/units.h"
#include "platform/texts.h"

namespace tovan {

// The vertical exaggerations the picture offers; 1 is true scale.
constexpr int kExaggerations[] = {1, 2, 5, 10};
// The picture's y of an elevation shown `factor` times exaggerated: heights above the datum are
// stretched, the datum and what lies below it stay where they are.
constexpr float shownY(float elevation, int factor) {
  return elevation > 0 ? kDatumY - elevation * static_cast<float>(factor) : plotY(elevation);
}
// The true elevation under a y of the exaggerated picture.
constexpr float elevationAtShownY(float y, int factor) {
  return y < kDatumY ? (kDatumY - y) / static_cast<float>(factor) : kDatumY - y;
}

// The columns each side of a column the slope is fitted over: 5 columns, 100 m.
constexpr int kSlopeReach = 2;

// The ground's slope at `column`, in degrees, positive where it rises to the right: the
// least-squares line through the ground of the columns within kSlopeReach of it (fewer at the
// edges).
float slopeAt(const SimState& st, int column);

// A line between two points (km from the left edge, m above the datum): its horizontal distance
// (km, unsigned), its height difference and angle (m and degrees, positive when the second point
// is higher).
struct Measure {
  double distanceKm = 0;
  double heightM = 0;
  double angleDeg = 0;
};
Measure measureLine(double x1Km, double y1M, double x2Km, double y2M);

// A straight line through (distance, ln thickness): exponential thinning. The half-distance (km)
// is where the thickness halves, absent when it does not thin; R^2 is absent when every point is
// as thick as the others (nothing to explain).
struct ThinningFit {
  double slope = 0;      // d ln(thickness) / d distance, per km
  double intercept = 0;  // ln(thickness in m) at the vent
  std::optional<double> halfDistanceKm;
  std::optional<double> r2;
};
struct ThinningPoint {
  double distanceKm = 0;  // from the vent
  double thicknessM = 0;
};
// Fitted only with two points or more at different distances.
std::optional<ThinningFit> fitThinning(const std::vector<ThinningPoint>& points);

struct ThinningSide {
  int dir = 1;  // +1: the columns right of the vent
  std::vector<ThinningPoint> points;
  std::optional<ThinningFit> fit;
};
// A layer's thickness against the distance from its vent, every column where it lies, the
// downwind side first. The downwind side is the way the wind blew for a Plinian fall; for any
// other layer, and with no wind, it is the right.
struct Thinning {
  int layer = 0;
  ThinningSide downwind, upwind;
};
// The youngest layer of Plinian tephra, 0 when there is none.
int youngestTephra(const SimState& st);
// `layer` 1 to curPhase; nothing for another.
std::optional<Thinning> thinningOf(const SimState& st, int layer);

// The points as CSV, "Side,Distance (km),Thickness (m)" and a line a point, downwind first.
std::string thinningCsv(const Thinning& t);
// What the fit of a side says: "12 points, half-distance 1.50 km, R² 0.98"; "fewer than two
// points", "does not thin" or "even thickness" where there is less to say; a composed text, so
// that a chart shows it in the chosen language.
Text fitText(const ThinningSide& side);

// The energy line of the last pyroclastic flow or sector collapse: from the source, falling with
// the Heim coefficient, to where it meets the ground (or the section's edge), and the deposit's
// own H/L: the drop from the source to the far end of what the run laid, over the distance. For a
// flow that ran both ways, the side its deposit reaches farther (the right when even).
struct EnergyLine {
  EruptionKind kind = EruptionKind::None;
  int sourceColumn = 0;
  float sourceElevation = 0;  // units
  float heim = 0;
  int dir = 1;
  int reachColumn = 0;  // where it meets the ground, or the edge
  bool meets = false;   // false: it left the section first
  int layer = 0;        // the layer the run laid
  int depositEnd = 0;   // 0 when the run laid nothing
  std::optional<double> depositHL;
  // The line's elevation over column x.
  float elevationAt(int x) const;
};
// Nothing when no flow or collapse has laid a layer that is still in the section.
std::optional<EnergyLine> energyLineOf(const SimState& st);

}  // namespace tovan

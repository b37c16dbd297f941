/*
 * Takes readings from the section's record without changing it: ground slope, a line between two
 * points, how a layer thins away from its vent, and the energy line of a flow or collapse. For
 * thinning, thinningOf collects points on each side of the vent and passes each side to
 * fitThinning; thinningCsv and fitText then turn the result into text. energyLineOf picks a layer,
 * walks its line to the ground and measures the deposit. Both paths rest on two helpers, one for a
 * layer's thickness and one that tells its kind from its colour.
 */
#include "model/measures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/kind_table.h"
#include "model/units.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// How thick layer k lies at column x, in units.
float thickness(const SimState& st, int x, int k) {
  // A top at or below the one beneath counts as zero thickness, which callers read as the layer
  // being absent there.
  return std::max(0.0f, st.layerTop(x, k) - st.layerTop(x, k - 1));
}

// The range test must come before the colour lookup. Either of the kind's two deposit colours
// matches, so a layer recoloured by another kind stops matching.
bool layerOfKind(const SimState& st, int k, EruptionKind kind) {
  if (k < 1 || k > st.curPhase) return false;
  const auto& colours = kindRow(kind).deposit.colours;
  const int16_t colour = st.layerColor[static_cast<size_t>(k)];
  return colour == colours[0] || colour == colours[1];
}

}  // namespace

float slopeAt(const SimState& st, int column) {
  // The window is cut at the edges: column 1 is fitted over columns 1 to 3.
  const int from = std::max(1, column - kSlopeReach), to = std::min(kColumns, column + kSlopeReach);
  // A single column would make the divisor below zero.
  if (to <= from) return 0;
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  const double n = to - from + 1;
  for (int x = from; x <= to; ++x) {
    const double y = ground(st, x);
    sx += x;
    sy += y;
    sxx += double(x) * x;
    sxy += x * y;
  }
  // Units per column; both are 20 m, so this is the true gradient.
  const double gradient = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  return static_cast<float>(std::atan(gradient) * kDegreesPerRadian);
}

Measure measureLine(double x1Km, double y1M, double x2Km, double y2M) {
  Measure m;
  m.distanceKm = std::abs(x2Km - x1Km);
  m.heightM = y2M - y1M;
  // Kilometres become metres first, so 100 m over 1 km gives about 5.7 degrees; atan2 also copes
  // with a zero distance.
  m.angleDeg = std::atan2(m.heightM, m.distanceKm * 1000.0) * kDegreesPerRadian;
  return m;
}

std::optional<ThinningFit> fitThinning(const std::vector<ThinningPoint>& points) {
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  int n = 0;
  for (const ThinningPoint& p : points) {
    // The logarithm needs a positive thickness. The second loop must skip the same points, or the
    // residuals would not match n.
    if (p.thicknessM <= 0) continue;
    const double y = std::log(p.thicknessM);
    sx += p.distanceKm;
    sy += y;
    sxx += p.distanceKm * p.distanceKm;
    sxy += p.distanceKm * y;
    ++n;
  }
  // Zero when all distances are equal; the limit scales with the sums, so rounding error does not
  // pass for real spread.
  const double spread = n * sxx - sx * sx;
  if (n < 2 || spread <= 1e-12 * std::max(1.0, n * sxx)) return std::nullopt;
  ThinningFit fit;
  fit.slope = (n * sxy - sx * sy) / spread;
  fit.intercept = (sy - fit.slope * sx) / n;
  // Thicknesses 8, 4 and 2 m at 0, 1 and 2 km give a slope of -ln 2, hence a half-distance of 1
  // km.
  if (fit.slope < 0) fit.halfDistanceKm = std::log(2.0) / -fit.slope;
  const double mean = sy / n;
  double total = 0, left = 0;
  for (const ThinningPoint& p : points) {
    if (p.thicknessM <= 0) continue;
    const double y = std::log(p.thicknessM);
    total += (y - mean) * (y - mean);
    const double off = y - (fit.intercept + fit.slope * p.distanceKm);
    left += off * off;
  }
  // A blanket of even thickness leaves nothing for the line to explain.
  if (total > 1e-12) fit.r2 = 1.0 - left / total;
  return fit;
}

int youngestTephra(const SimState& st) {
  for (int k = st.curPhase; k >= 1; --k)
    if (layerOfKind(st, k, EruptionKind::Plinian)) return k;
  return 0;
}

std::optional<Thinning> thinningOf(const SimState& st, int layer) {
  if (layer < 1 || layer > st.curPhase) return std::nullopt;
  Thinning t;
  t.layer = layer;
  const int down =
      layerOfKind(st, layer, EruptionKind::Plinian) && st.fallDrift[static_cast<size_t>(layer)] < 0
          ? -1
          : 1;
  t.downwind.dir = down;
  t.upwind.dir = -down;
  // With the vent at column 1280, the right side starts outside the section and stays empty. The
  // vent's own column belongs to neither side.
  const int vent = std::clamp<int>(st.ventCol[static_cast<size_t>(layer)], 1, kColumns);
  for (ThinningSide* side : {&t.downwind, &t.upwind}) {
    for (int x = vent + side->dir; x >= 1 && x <= kColumns; x += side->dir) {
      const float units = thickness(st, x, layer);
      // A bare column is skipped rather than ending the side, so patches beyond a gap still count.
      if (units <= 0) continue;
      side->points.push_back({columnsToKm(static_cast<float>(std::abs(x - vent))),
                              static_cast<double>(unitsToMetres(units))});
    }
    side->fit = fitThinning(side->points);
  }
  return t;
}

std::string thinningCsv(const Thinning& t) {
  std::string csv = "Side,Distance (km),Thickness (m)\n";
  for (const auto& [name, side] : {std::pair{"downwind", &t.downwind}, {"upwind", &t.upwind}})
    for (const ThinningPoint& p : side->points)
      csv += std::string(name) + "," + formatFixed(p.distanceKm, 2) + "," +
             formatFixed(p.thicknessM, 1) + "\n";
  return csv;
}

Text fitText(const ThinningSide& side) {
  if (!side.fit) return phrase("Tovan", "fewer than two points");
  const std::string points = std::to_string(side.points.size());
  if (!side.fit->halfDistanceKm)
    return side.fit->r2 ? phrase("Tovan", "%1 points, does not thin").arg(points)
                        : phrase("Tovan", "%1 points, even thickness").arg(points);
  const std::string half = formatFixed(*side.fit->halfDistanceKm, 2);
  // Reached when rounding leaves an even blanket with a tiny negative slope: a half-distance
  // exists, but no R².
  if (!side.fit->r2) return phrase("Tovan", "%1 points, half-distance %2 km").arg(points).arg(half);
  return phrase("Tovan", "%1 points, half-distance %2 km, R\u00b2 %3")
      .arg(points)
      .arg(half)
      .arg(formatFixed(*side.fit->r2, 2));
}

float EnergyLine::elevationAt(int x) const {
  // Falls equally on both sides of the source: with heim 0.1, 50 columns away is 5 units lower.
  return sourceElevation - heim * static_cast<float>(std::abs(x - sourceColumn));
}

std::optional<EnergyLine> energyLineOf(const SimState& st) {
  // The youngest layer a flow or collapse laid; one taken back by Undo, and relaid by another
  // kind, is passed over.
  int k = st.curPhase;
  while (k >= 1 && (st.energy[static_cast<size_t>(k)].kind == EruptionKind::None ||
                    !layerOfKind(st, k, st.energy[static_cast<size_t>(k)].kind)))
    --k;
  if (k < 1) return std::nullopt;
  const EnergyRun& run = st.energy[static_cast<size_t>(k)];
  EnergyLine line;
  line.kind = run.kind;
  line.layer = k;
  line.sourceColumn = std::clamp<int>(run.column, 1, kColumns);
  line.sourceElevation = run.source;
  line.heim = run.heim;

  // Searches inward from the section's edge, so gaps nearer the source do not matter. The source
  // column is tried last, and 0 means nothing was found.
  auto depositEnd = [&](int dir) {
    for (int x = dir > 0 ? kColumns : 1; x != line.sourceColumn; x -= dir)
      if (thickness(st, x, k) > 0) return x;
    return thickness(st, line.sourceColumn, k) > 0 ? line.sourceColumn : 0;
  };
  int dir = run.dir;
  // Zero stands for a run both ways. With the source at 600 and ends at 590 and 640, the reaches
  // are 10 and 40, so the right is taken.
  if (dir == 0) {
    const int right = depositEnd(1), left = depositEnd(-1);
    const int rightReach = right ? right - line.sourceColumn : -1;
    const int leftReach = left ? line.sourceColumn - left : -1;
    dir = leftReach > rightReach ? -1 : 1;
  }
  line.dir = dir;

  // A collapse's line is searched from the scarp base, as its run-out was; a flow's from the
  // column beside the vent.
  int x = std::clamp<int>(run.from, 1, kColumns);
  if (run.kind != EruptionKind::SectorCollapse) x += dir;
  // Stepping off the edge skips the loop, so this value keeps reachColumn within the section.
  line.reachColumn = std::clamp(x, 1, kColumns);
  for (; x >= 1 && x <= kColumns; x += dir) {
    line.reachColumn = x;
    if (ground(st, x) > line.elevationAt(x)) {
      line.meets = true;
      break;
    }
  }
  line.depositEnd = depositEnd(dir);
  // A deposit lying only at the source has no distance to divide by, so depositHL stays absent.
  if (line.depositEnd != 0 && line.depositEnd != line.sourceColumn) {
    const float drop = line.sourceElevation - st.layerTop(line.depositEnd, k);
    line.depositHL = drop / static_cast<double>(std::abs(line.depositEnd - line.sourceColumn));
  }
  return line;
}

}  // namespace tovan

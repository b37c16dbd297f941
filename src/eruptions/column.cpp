#include "eruptions/column.h"

#include <algorithm>
#include <cmath>

#include "eruptions/particles.h"
#include "model/program.h"
#include "model/units.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

// The column's frames at Normal speed: three seconds at 60 frames a second, a third of them at
// Fast and three times as many at Slow.
constexpr float kColumnFrames = 180.0f;

// The picture's y of the ground at column x.
float groundY(const SimState& st, int x) {
  return plotY(ground(st, x));
}

// Back to the vent's ground with no width, when the side overran its limit in the last burst.
void restartSide(CloudSide& side, int vent, float ventY) {
  side.width = 0;
  side.column = static_cast<int16_t>(vent);
  side.restart = 0;
  side.top = ventY;
  side.driftSum = 0;
}

// The left side's next column: still rising it widens slowly over the vent; under the ceiling
// it spreads one column of width an event and drifts, and past its lateral limit (pulled in
// towards the vent when the wind blows from that side) it falls back near the vent.
void spreadLeft(Program& program, CloudSide& side, int vent, bool underCeiling) {
  const SimState& st = program.st;
  const AshCloud& cloud = st.cloud;
  Random& rng = program.rng;
  const float open = 1.0f - st.heimCoef;
  const auto ventX = static_cast<float>(vent);
  if (!underCeiling) {
    side.width += 0.1f * open;
    side.driftSum = 0;
    side.column = toInt16(ventX - rng.next() * open * side.width);
    return;
  }
  side.width += 1;
  side.driftSum += cloud.drift;
  int column = toInt16(ventX + side.driftSum - rng.next() * open * side.width);
  float limit = std::max(1.0f, ventX - 1280.0f * open);
  if (cloud.drift > 0)
    limit = std::max(1.0f, ventX - rng.next() * ((ventX - limit) / (10.0f * cloud.drift)));
  const bool overran = static_cast<float>(column) < limit;
  if (overran) side.restart = 1;
  if (overran || column > kColumns) {
    column = toInt16(ventX - rng.next() * 24.0f);
    if (cloud.drift == 0) side.width = 1;
  }
  side.column = static_cast<int16_t>(column);
}

void spreadRight(Program& program, CloudSide& side, int vent, bool underCeiling) {
  const SimState& st = program.st;
  const AshCloud& cloud = st.cloud;
  Random& rng = program.rng;
  const float open = 1.0f - st.heimCoef;
  const auto ventX = static_cast<float>(vent);
  if (!underCeiling) {
    side.width += 0.1f * open;
    side.driftSum = 0;
    side.column = toInt16(ventX + rng.next() * open * side.width);
    return;
  }
  side.width += 1;
  side.driftSum += cloud.drift;
  int column = toInt16(ventX + side.driftSum + rng.next() * open * side.width);
  float limit = std::min(static_cast<float>(kColumns), ventX + 1280.0f * open);
  if (cloud.drift < 0)
    limit = std::min(static_cast<float>(kColumns),
                     ventX - rng.next() * ((limit - ventX) / (10.0f * cloud.drift)));
  const bool overran = static_cast<float>(column) > limit;
  if (overran) side.restart = 1;
  if (overran || column < 1) {
    column = toInt16(ventX + rng.next() * 24.0f);
    if (cloud.drift == 0) side.width = 1;
  }
  side.column = static_cast<int16_t>(column);
}

// Under the ceiling the cloud hangs deep near the vent and thins to a sheet far out; it never
// reaches into the ground. `inward` is the column next to the vent on the side's own side.
void hangUnderCeiling(Program& program, CloudSide& side, int vent, int inward) {
  const SimState& st = program.st;
  const float open = 1.0f - st.heimCoef;
  side.top = st.cloud.ceiling;
  const int from = side.column == vent ? inward : side.column;
  const float halfDistance = static_cast<float>(std::abs(vent - from)) / 2.0f;
  const float thickness = std::min(1280.0f / halfDistance * open * open * 11.4f, open * 200.0f);
  side.dotY = st.cloud.ceiling + program.rng.next() * thickness;
  const float groundRow = groundY(st, side.column);
  if (side.dotY > groundRow) side.dotY = groundRow - 10.0f;
}

}  // namespace

float flowTimeStep(const SimState& st) {
  return 0.5f * st.speedFactor;
}

void startAshCloud(Program& program) {
  SimState& st = program.st;
  AshCloud& cloud = st.cloud;
  const int vent = ventColumn(st);
  const float ventY = groundY(st, vent);
  cloud.columnTop = ventY;
  cloud.columnWidth = (1.0f - st.heimCoef) * 20.0f;
  for (CloudSide* side : {&cloud.left, &cloud.right}) {
    side->driftSum = 0;
    side->column = static_cast<int16_t>(vent);
    side->dotY = ventY;
    side->restart = 0;
  }
  cloud.ceiling = 5.0f - st.layerTop(vent, st.curPhase) + 200.0f * st.heimCoef;
  cloud.drift = program.form.chkDirected.checked() ? 0.0f : st.windDrift;
}

void riseColumn(Program& program) {
  SimState& st = program.st;
  AshCloud& cloud = st.cloud;
  Random& rng = program.rng;
  Plot& plot = *program.sv.plot;
  const float open = 1.0f - st.heimCoef;
  const float steps = open * 15000.0f;
  const int vent = ventColumn(st);
  // One dot in five steps; the frames are spread over the dots.
  const int dotsPerFrame =
      std::max(1, static_cast<int>(std::lround(0.2f * steps * st.speedFactor / kColumnFrames)));
  int dots = 0;
  program.sv.pump->startFrames();
  for (st.tStep = 1; st.tStep <= steps; st.tStep += 1) {
    if (rng.next() >= 0.2f) continue;
    const float sign = rng.next() < 0.5f ? -1.0f : 1.0f;
    cloud.columnWidth += 0.1f * open;
    const float x = static_cast<float>(vent) + sign * rng.next() * open * cloud.columnWidth;
    const float y = cloud.columnTop - rng.next() * 0.4f;
    cloud.columnTop = std::min(cloud.columnTop, y);
    plot.point(x, y, colour::kLightGrey);
    program.yield();
    if (++dots % dotsPerFrame == 0) program.waitForFrame();
  }
  cloud.left.top = cloud.right.top = cloud.columnTop;
  cloud.left.width = cloud.right.width = cloud.columnWidth;
}

void ashCloudStep(Program& program) {
  SimState& st = program.st;
  AshCloud& cloud = st.cloud;
  CloudSide& left = cloud.left;
  CloudSide& right = cloud.right;
  Random& rng = program.rng;
  const float open = 1.0f - st.heimCoef;
  const int vent = ventColumn(st);
  if (st.tStep == 0 && st.burstNo > 1) {
    for (CloudSide* side : {&left, &right})
      if (side->restart == 1) restartSide(*side, vent, groundY(st, vent));
  }
  if (!(rng.next() * open * open < flowTimeStep(st))) return;
  left.dotY = left.top - rng.next() * 0.6f;
  right.dotY = right.top - rng.next() * 0.6f;
  left.top = std::min(left.top, left.dotY);
  right.top = std::min(right.top, right.dotY);
  const bool leftUnder = left.top <= cloud.ceiling;
  const bool rightUnder = right.top <= cloud.ceiling;
  spreadLeft(program, left, vent, leftUnder);
  spreadRight(program, right, vent, rightUnder);
  left.column = std::max<int16_t>(left.column, 1);
  right.column = std::min<int16_t>(right.column, kColumns);
  if (leftUnder) hangUnderCeiling(program, left, vent, vent - 1);
  if (rightUnder) hangUnderCeiling(program, right, vent, vent + 1);
  const float r = rng.next();
  int colour = colour::kBrightWhite;
  if (r < 0.8f) colour = colour::kLightGrey;
  if (st.burstNo > 1 && r < 0.5f) colour = colour::kBlack;
  Plot& plot = *program.sv.plot;
  for (const CloudSide* side : {&left, &right})
    if (side->dotY > 5) plot.point(static_cast<float>(side->column), side->dotY, colour);
}

}  // namespace tovan

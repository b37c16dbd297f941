#include "eruptions/collapse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "eruptions/caldera.h"
#include "framing/phase.h"
#include "model/kind_table.h"
#include "model/program.h"
#include "model/section.h"
#include "model/sound_player.h"
#include "model/units.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

constexpr double kSweepSeconds = 0.2;

// The swept span from its head to its toe, in the direction of the slide, and the deposit's
// target: the lowest ground of the span and its column (ties keep the column nearest the head).
struct Avalanche {
  int scarpTop = 0, scarpBase = 0;  // columns, inside the section
  int dir = 1;                      // -1 sliding left, 1 sliding right
  int head = 0, toe = 0;
  int far = 0;     // the first span's toe, where the dust cursor turns back
  int cursor = 0;  // the dust cursor
  float lowest = 0;
  int lowestColumn = 0;
  int share = 1;  // counts the units cut, one to three: the third is not laid down
  int layer = 0;
};

bool inScarpZone(const Avalanche& av, int x) {
  return std::abs(av.scarpTop - x) < std::abs(av.scarpTop - av.scarpBase);
}

// The ground on the scarp-top side of column x. Past the right edge (a scarp top at column
// 1280 sliding left) there is no ground: the column counts as level with it, as though the flank
// went on flat beyond the section.
float uphill(const SimState& st, const Avalanche& av, int x) {
  const int neighbour = x - av.dir;
  return neighbour > kColumns ? ground(st, x) : ground(st, neighbour);
}

// The highest ground within 50 columns of the scarp top, never below the datum.
float summitOf(const SimState& st, int scarpTop) {
  float highest = 0;
  for (int x = std::max(1, scarpTop - 50); x <= std::min(kColumns, scarpTop + 50); ++x)
    highest = std::max(highest, ground(st, x));
  return highest;
}

// From the scarp base away from the top, to where the ground rises above the Heim line (or the
// edge); notes the lowest ground on the way. Returns the column where the search stopped.
int searchRunOut(const SimState& st, Avalanche& av, float summit) {
  av.lowest = ground(st, av.scarpBase);
  av.lowestColumn = av.scarpBase;
  int end = av.scarpBase;
  for (int i = av.scarpBase; i >= 1 && i <= kColumns; i += av.dir) {
    end = i;
    if (ground(st, i) <= av.lowest) {  // ties move the low point outwards
      av.lowest = ground(st, i);
      av.lowestColumn = i;
    }
    // The Heim line: summit - heimCoef x distance from the scarp top.
    if (ground(st, i) > summit - st.heimCoef * static_cast<float>(std::abs(av.scarpTop - i))) break;
  }
  return end;
}

// Whether column x lies in the span, from its head to its toe.
bool inSpan(const Avalanche& av, int x) {
  return av.dir > 0 ? x <= av.toe : x >= av.toe;
}

void findLowPoint(const SimState& st, Avalanche& av) {
  for (int x = av.head; inSpan(av, x); x += av.dir) {
    if (ground(st, x) < av.lowest) {
      av.lowest = ground(st, x);
      av.lowestColumn = x;
    }
  }
}

// One unit off column `cutColumn`: the older layers are cut down with the ground, the cut is
// erased, grey dust rises over the cursor and the cut, and two units in three land at the lowest
// point.
void cutUnit(Program& program, Avalanche& av, int cutColumn) {
  SimState& st = program.st;
  Plot& plot = *program.sv.plot;
  Random& rng = program.rng;
  const float heim = st.heimCoef;
  float& cutGround = ground(st, cutColumn);
  cutGround -= 1;
  for (int k = 1; k <= av.layer - 1; ++k)
    st.layerTop(cutColumn, k) = std::min(st.layerTop(cutColumn, k), cutGround);
  const auto x = static_cast<float>(cutColumn);
  plot.line(x, plotY(cutGround), x, kDatumY - 2.0f - cutGround, colour::kBlack);
  ++st.collapse.cut;

  // The dust rises higher the further it is from the first span's toe.
  const int cursor = av.cursor;
  const float r1 = rng.next();
  const float r2 = rng.next();
  const float cursorDustY = toInt16(
      plotY(ground(st, cursor)) - r1 * heim * static_cast<float>(std::abs(cursor - av.far)) - 1.0f);
  const float cutDustY = toInt16(
      plotY(cutGround) - r2 * heim * static_cast<float>(std::abs(cutColumn - av.far)) - 1.0f);
  const float dustWidth = std::max(2.0f * rng.next(), 1.0f);
  plot.setPenWidth(static_cast<int>(std::floor(dustWidth + 0.5f)));
  plot.point(static_cast<float>(cursor), cursorDustY, colour::kLightGrey);
  plot.point(x, cutDustY, colour::kLightGrey);

  if (av.share < 3) {
    float& lowGround = ground(st, av.lowestColumn);
    lowGround += 1;
    av.lowest += 1;
    const auto lowX = static_cast<float>(av.lowestColumn);
    const int below = std::max(av.layer - 1, 0);
    plot.line(lowX, plotY(st.layerTop(av.lowestColumn, below)), lowX, plotY(lowGround),
              st.layerColor[static_cast<size_t>(av.layer)]);
    av.share += 1;
    ++st.collapse.laid;
  } else {
    av.share = 1;
  }
  findLowPoint(st, av);
}

// One sweep of the span from its head to its toe: every column of the scarp zone standing above
// the lowest point is cut, again and again while it still stands above its uphill neighbour.
void sweep(Program& program, Avalanche& av) {
  SimState& st = program.st;
  program.rng.reseedFromTimer(program.timer());
  for (int x = av.head; inSpan(av, x); x += av.dir) {
    while (ground(st, x) > av.lowest && inScarpZone(av, x)) {
      cutUnit(program, av, x);
      if (ground(st, x) > uphill(st, av, x)) continue;
      av.cursor += av.dir;
      if (av.cursor == av.far) av.cursor = av.head;
      break;
    }
    program.yield();
  }
}

// How far the span's head moves this sweep: it waits, creeps at half a column a sweep, then
// moves 1, 1.5, 2, 2.5 and finally 3 columns a sweep; a higher scarp stretches every stage.
struct HeadSchedule {
  float stretch = 0;  // a tenth of the scarp's height: how long the stages last
  int stage = 0;      // sweeps in each stage, shortened as the head speeds up
  int sweeps = 1;
  float step = 0;

  void next() {
    ++sweeps;
    auto shorten = [this] {
      stage = toInt16(stretch - 1.0f);
      if (stage < 2) stretch = 1;
    };
    // Each bound is read afresh: a stage shortened on the way moves the later bounds in.
    if (sweeps <= stage) step = 0;
    if (stage < sweeps && sweeps <= 3 * stage) step = step == 0 ? 1.0f : 0.0f;
    if (3 * stage < sweeps && sweeps <= 4 * stage) {
      shorten();
      step = 1;
    }
    if (4 * stage < sweeps && sweeps <= 5 * stage) {
      shorten();
      step = step == 1 ? 2.0f : 1.0f;
    }
    if (5 * stage < sweeps && sweeps <= 6 * stage) {
      shorten();
      step = 2;
    }
    if (6 * stage < sweeps && sweeps <= 7 * stage) {
      shorten();
      step = step == 2 ? 3.0f : 2.0f;
    }
    if (sweeps > 7 * stage) step = 3;
  }
};

}  // namespace

void collapseSector(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  st.lastKind = st.eruptKind;
  st.burstMax = 1000;
  st.burstNo = 0;
  st.heimCoef = std::clamp(st.heimCoef, 0.05f, 0.5f);
  Avalanche av;
  av.layer = st.curPhase;
  st.layerColor[static_cast<size_t>(av.layer)] =
      kindRow(EruptionKind::SectorCollapse).deposit.colours[0];
  st.wavPath = soundFile(program, "collapse.wav");
  if (f.mnuSound.checked()) loopSound(program);  // the final redraw stops it

  // The scarp columns come from the panel (1 to 25.6 km); a vent column from a file may be any.
  av.scarpTop = std::clamp<int>(st.ventX, 1, kColumns);
  av.scarpBase = std::clamp<int>(st.scarpBaseX, 1, kColumns);
  const float summit = summitOf(st, av.scarpTop);
  st.slideDir = av.scarpBase < av.scarpTop ? -1 : 1;
  av.dir = st.slideDir;
  const float baseHeight = ground(st, av.scarpBase);
  const int runOutEnd = searchRunOut(st, av, summit);
  const int length = std::abs(av.scarpTop - runOutEnd);
  av.head = av.scarpTop;
  av.toe =
      av.dir > 0 ? std::min(kColumns, av.scarpTop + length) : std::max(1, av.scarpTop - length);
  av.far = av.toe;
  av.cursor = av.head;
  HeadSchedule schedule;
  schedule.stretch = (summit - baseHeight) / 10.0f;
  schedule.stage = toInt16(schedule.stretch);
  st.collapse = CollapseRun{};
  st.collapse.summit = summit;
  st.collapse.baseHeight = baseHeight;
  st.collapse.runOutEnd = static_cast<int16_t>(runOutEnd);
  st.collapse.spanStart = static_cast<int16_t>(av.head);
  st.collapse.spanEnd = static_cast<int16_t>(av.toe);
  st.energy[static_cast<size_t>(av.layer)] = EnergyRun{EruptionKind::SectorCollapse,
                                                       static_cast<int16_t>(av.layer),
                                                       static_cast<int16_t>(av.scarpTop),
                                                       static_cast<int16_t>(av.scarpBase),
                                                       static_cast<int16_t>(av.dir),
                                                       summit,
                                                       st.heimCoef};
  f.activityPanel.setText(
      phrase("Tovan", "Phase: %1   Avalanching  ").arg(formatFixed(st.curPhase, 0)));

  const float stopWidth = 30.0f / (1.0f - st.heimCoef);
  do {
    sweep(program, av);
    ++st.collapse.sweeps;
    schedule.next();
    // The head moves on by the schedule's step, the toe retreats by 1 / heimCoef.
    const auto dir = static_cast<float>(av.dir);
    av.head = toInt16(static_cast<float>(av.head) + dir * schedule.step);
    av.toe = toInt16(static_cast<float>(av.toe) - dir / st.heimCoef);
    st.collapse.spanStart = static_cast<int16_t>(av.head);
    st.collapse.spanEnd = static_cast<int16_t>(av.toe);
    // Its own pace, whatever the speed setting; it sleeps and handles no events.
    st.tMark = program.timer();
    if (program.framePresented) program.framePresented(kSweepSeconds);
    waitUntilElapsed(*program.sv.clock, st.tMark, kSweepSeconds);
    st.tPrev = program.timer();
  } while (static_cast<float>(std::abs(av.toe - av.head)) > stopWidth && st.haltFlag == 0);

  st.haltFlag = 1;
  relaxSlopes(program);
  endPhase(program);
  redrawSection(program);
}

}  // namespace tovan

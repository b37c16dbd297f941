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
#include "platform/numbers.h"

namespace tovan {
namespace {

constexpr double kSweepSeconds = 0.2;

float& ground(SimState& st, int x) {
  return st.surface[static_cast<size_t>(x)];
}

// The swept span [a, b] in direction d, and the deposit's target: the lowest ground m at column
// mc (ties keep the column nearest a).
struct Avalanche {
  int top = 0, base = 0;  // scarp columns, inside the section
  int d = 1;
  int a = 0, b = 0;
  int far = 0;     // the first span's toe, where the dust cursor turns back
  int cursor = 0;  // the dust cursor c
  float m = 0;
  int mc = 0;
  int share = 1;  // counts the units cut, one to three: the third is not laid down
  int layer = 0;
};

bool inScarpZone(const Avalanche& av, int x) {
  return std::abs(av.top - x) < std::abs(av.top - av.base);
}

// The ground on the scarp-top side of column x. Past the right edge (a scarp top at column
// 1280 sliding left) there is no ground: the column counts as level with it, as though the flank
// went on flat beyond the section.
float uphill(SimState& st, const Avalanche& av, int x) {
  const int neighbour = x - av.d;
  return neighbour > kColumns ? ground(st, x) : ground(st, neighbour);
}

// The highest ground within 50 columns of the scarp top, never below the datum.
float summitOf(SimState& st, int top) {
  float h = 0;
  for (int x = std::max(1, top - 50); x <= std::min(kColumns, top + 50); ++x)
    h = std::max(h, ground(st, x));
  return h;
}

// From the scarp base away from the top, to where the ground rises above the Heim line (or the
// edge); notes the lowest ground on the way. Returns the column where the search stopped.
int searchRunOut(SimState& st, Avalanche& av, float summit) {
  av.m = ground(st, av.base);
  av.mc = av.base;
  int end = av.base;
  for (int i = av.base; i >= 1 && i <= kColumns; i += av.d) {
    end = i;
    if (ground(st, i) <= av.m) {  // ties move the low point outwards
      av.m = ground(st, i);
      av.mc = i;
    }
    if (ground(st, i) > summit - st.heimCoef * static_cast<float>(std::abs(av.top - i))) break;
  }
  return end;
}

// Whether column x lies in the span, from its head a to its toe b.
bool inSpan(const Avalanche& av, int x) {
  return av.d > 0 ? x <= av.b : x >= av.b;
}

void findLowPoint(SimState& st, Avalanche& av) {
  for (int s = av.a; inSpan(av, s); s += av.d) {
    if (ground(st, s) < av.m) {
      av.m = ground(st, s);
      av.mc = s;
    }
  }
}

// One unit off column e: the older layers are cut down with the ground, the cut is erased, grey
// dust rises over the cursor and the cut, and two units in three land at the lowest point.
void cutUnit(Program& program, Avalanche& av, int e) {
  SimState& st = program.st;
  Plot& plot = *program.sv.plot;
  Random& rng = program.rng;
  const float h = st.heimCoef;
  float& g = ground(st, e);
  g -= 1;
  for (int k = 1; k <= av.layer - 1; ++k) st.layerTop(e, k) = std::min(st.layerTop(e, k), g);
  const auto x = static_cast<float>(e);
  plot.line(x, 600.0f - g, x, 598.0f - g, colour::kBlack);
  ++st.collapse.cut;

  const int c = av.cursor;
  const float r1 = rng.next();
  const float r2 = rng.next();
  const float y1 =
      toInt16(600.0f - ground(st, c) - r1 * h * static_cast<float>(std::abs(c - av.far)) - 1.0f);
  const float y2 = toInt16(600.0f - g - r2 * h * static_cast<float>(std::abs(e - av.far)) - 1.0f);
  const float w = std::max(2.0f * rng.next(), 1.0f);
  plot.setPenWidth(static_cast<int>(std::floor(w + 0.5f)));
  plot.point(static_cast<float>(c), y1, colour::kLightGrey);
  plot.point(x, y2, colour::kLightGrey);

  if (av.share < 3) {
    float& low = ground(st, av.mc);
    low += 1;
    av.m += 1;
    const auto lx = static_cast<float>(av.mc);
    const int below = std::max(av.layer - 1, 0);
    plot.line(lx, 600.0f - st.layerTop(av.mc, below), lx, 600.0f - low,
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
  for (int e = av.a; inSpan(av, e); e += av.d) {
    while (ground(st, e) > av.m && inScarpZone(av, e)) {
      cutUnit(program, av, e);
      if (ground(st, e) > uphill(st, av, e)) continue;
      av.cursor += av.d;
      if (av.cursor == av.far) av.cursor = av.a;
      break;
    }
    program.yield();
  }
}

// How far the span's head moves this sweep: it waits, creeps at half a column a sweep, then
// moves 1, 1.5, 2, 2.5 and finally 3 columns a sweep; a higher scarp stretches every stage.
struct HeadSchedule {
  float o = 0;
  int t = 0;
  int j = 1;
  float step = 0;  // B

  void next() {
    ++j;
    auto shorten = [this] {
      t = toInt16(o - 1.0f);
      if (t < 2) o = 1;
    };
    if (j <= t) step = 0;
    if (t < j && j <= 3 * t) step = step == 0 ? 1.0f : 0.0f;
    if (3 * t < j && j <= 4 * t) {
      shorten();
      step = 1;
    }
    if (4 * t < j && j <= 5 * t) {
      shorten();
      step = step == 1 ? 2.0f : 1.0f;
    }
    if (5 * t < j && j <= 6 * t) {
      shorten();
      step = 2;
    }
    if (6 * t < j && j <= 7 * t) {
      shorten();
      step = step == 2 ? 3.0f : 2.0f;
    }
    if (j > 7 * t) step = 3;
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
  av.top = std::clamp<int>(st.ventX, 1, kColumns);
  av.base = std::clamp<int>(st.scarpBaseX, 1, kColumns);
  const float summit = summitOf(st, av.top);
  st.slideDir = av.base < av.top ? -1 : 1;
  av.d = st.slideDir;
  const float baseHeight = ground(st, av.base);
  const int runOutEnd = searchRunOut(st, av, summit);
  const int length = std::abs(av.top - runOutEnd);
  av.a = av.top;
  av.b = av.d > 0 ? std::min(kColumns, av.top + length) : std::max(1, av.top - length);
  av.far = av.b;
  av.cursor = av.a;
  HeadSchedule head;
  head.o = (summit - baseHeight) / 10.0f;
  head.t = toInt16(head.o);
  st.collapse = CollapseRun{};
  st.collapse.summit = summit;
  st.collapse.baseHeight = baseHeight;
  st.collapse.runOutEnd = static_cast<int16_t>(runOutEnd);
  st.collapse.spanStart = static_cast<int16_t>(av.a);
  st.collapse.spanEnd = static_cast<int16_t>(av.b);
  f.activityPanel.setText("Phase: " + formatFixed(st.curPhase, 0) + "   Avalanching  ");

  const float stopWidth = 30.0f / (1.0f - st.heimCoef);
  do {
    sweep(program, av);
    ++st.collapse.sweeps;
    head.next();
    av.a = toInt16(av.a + av.d * head.step);
    av.b = toInt16(av.b - av.d / st.heimCoef);
    st.collapse.spanStart = static_cast<int16_t>(av.a);
    st.collapse.spanEnd = static_cast<int16_t>(av.b);
    // Its own pace, whatever the speed setting; it sleeps and handles no events.
    st.tMark = program.timer();
    waitUntilElapsed(*program.sv.clock, st.tMark, kSweepSeconds);
    st.tPrev = program.timer();
  } while (static_cast<float>(std::abs(av.b - av.a)) > stopWidth && st.haltFlag == 0);

  st.haltFlag = 1;
  relaxSlopes(program);
  endPhase(program);
  redrawSection(program);
}

}  // namespace tovan

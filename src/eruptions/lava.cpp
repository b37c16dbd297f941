/*
 * Builds one lava layer by raising the ground column by column around the vent, thin and
 * far-reaching for basalt, thick and steep for a dome. lavaEruption sets the layer's colour and
 * the flow thickness lavaStep, then repeats lavaBurst until the burst limit or Halt. A burst lifts
 * the vent, walks the fronts lavaLeft and lavaRight outward, and leaves spreadLava to run steep
 * edges on and trim spikes. The steps share the ground, fronts and thickness through SimState, so
 * lavaStep must be set before the first burst.
 */
#include "eruptions/lava.h"

#include <algorithm>
#include <array>
#include <string>

#include "framing/phase.h"
#include "model/kind_table.h"
#include "model/program.h"
#include "model/section.h"
#include "model/sound_player.h"
#include "model/units.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

// The ground at a column, read safely at the section's edges: a column beyond an edge reads the
// edge's element (0, kept at 0, on the left; 1280 on the right).
float& groundClamped(SimState& st, int column) {
  return ground(st, std::clamp(column, 0, kColumns));
}

bool isDome(const SimState& st) {
  return st.eruptKind == EruptionKind::SilicicDome;
}

// A front moves one column outward, raises the ground it covers, and is drawn over the lava it
// lays, from the old ground up to the new, as the redraw will show it.
void advance(Program& program, int16_t& front, int direction) {
  SimState& st = program.st;
  front = static_cast<int16_t>(front + direction);
  const float below = groundClamped(st, front);
  groundClamped(st, front) += st.lavaStep;
  drawLaid(*program.sv.plot, front, below, groundClamped(st, front),
           st.layerColor[static_cast<size_t>(st.curPhase)]);
}

// Takes the colour the kind's toggle points at, then flips the toggle, so successive layers of one
// kind alternate between two colours and their contacts stay visible.
void chooseColour(SimState& st) {
  const KindRow& row = kindRow(isDome(st) ? EruptionKind::SilicicDome : EruptionKind::BasalticLava);
  int16_t& toggle = st.*row.toggle;
  const std::array<int16_t, 2>& colours = row.deposit.colours;
  st.layerColor[static_cast<size_t>(st.curPhase)] = colours[toggle & 1];
  toggle = toggle ? 0 : 1;
}

}  // namespace

// Five passes, each a column wider on both sides, give a stepped funnel: away from the edges the
// vent loses 5 units and the columns four away lose 1.
void cutDomeCrater(SimState& st) {
  int lo = st.ventX, hi = st.ventX;
  for (int pass = 0; pass < 5; ++pass) {
    for (int c = std::max(lo, 1); c <= std::min(hi, kColumns); ++c) {
      float& floor = groundClamped(st, c);
      if (floor > 0) floor -= 1;
      // Layer tops follow the cut down. A top left higher would make spreadLava hold a spike at
      // the uncut height.
      for (int k = 1; k <= st.curPhase; ++k) st.layerTop(c, k) = std::min(st.layerTop(c, k), floor);
    }
    lo = std::max(1, lo - 1);
    hi = std::min(kColumns, hi + 1);
  }
}

namespace {

Text burstStatus(const Program& program) {
  const SimState& st = program.st;
  // The burst limit is shown in automatic mode alone; a manual run carries a nominal 1000.
  if (program.form.mnuAuto.checked())
    return phrase("Tovan", "Auto Phase: %1   Burst: %2 of %3")
        .arg(std::to_string(st.curPhase))
        .arg(std::to_string(st.burstNo))
        .arg(std::to_string(st.burstMax));
  return phrase("Tovan", "Phase: %1   Burst: %2")
      .arg(std::to_string(st.curPhase))
      .arg(std::to_string(st.burstNo));
}

}  // namespace

// The fronts creep outward until the burst's length is used, Halt is pressed, or 50 steps pass
// without an advance.
void lavaBurst(Program& program) {
  SimState& st = program.st;
  ++st.burstNo;
  ++program.burstsBegun;
  st.tStep = 0;
  program.form.activityPanel.setText(burstStatus(program));
  float length = program.rng.next() * 600.0f;
  if (isDome(st)) length /= 6.0f;
  length = std::max(length, 10.0f);
  st.lavaLeft = st.lavaRight = st.ventX;
  // This lift starts the flow. On flat ground at 100 with a step of 2, the vent becomes 102, its
  // neighbour at 100 passes the test below and rises to 102, and so on outward; a neighbour at 101
  // would block that front.
  groundClamped(st, st.ventX) += st.lavaStep;
  float lastAdvance = 0;
  do {
    program.rng.reseedFromTimer(program.timer());
    const bool preferLeft = program.rng.next() > 0.5f;
    const bool canLeft = st.lavaLeft > 2 && groundClamped(st, st.lavaLeft - 1) <=
                                                groundClamped(st, st.lavaLeft) - st.lavaStep;
    const bool canRight =
        st.lavaRight < kColumns - 1 &&
        groundClamped(st, st.lavaRight + 1) <= groundClamped(st, st.lavaRight) - st.lavaStep;
    int direction = 0;
    if (preferLeft)
      direction = canLeft ? -1 : (canRight ? 1 : 0);
    else
      direction = canRight ? 1 : (canLeft ? -1 : 0);
    if (direction != 0) {
      advance(program, direction < 0 ? st.lavaLeft : st.lavaRight, direction);
      lastAdvance = st.tStep;
      pace(program, 0.01);
    }
    st.tStep += 1;
    program.yield();
  } while (st.tStep < length && st.haltFlag == 0 && st.tStep - lastAdvance < 50);
  spreadLava(program);
}

// Levels a flat floor, rims included, a quarter of the half-width below the higher rim: 16 or more
// bursts give 33 columns, 4 units down, unless the section's edge clips them.
void cutSummitPit(SimState& st) {
  const int halfWidth = std::min<int>(st.burstNo, 16);
  const int left = std::max(1, st.ventX - halfWidth);
  const int right = std::min(kColumns, st.ventX + halfWidth);
  const float level = std::max(groundClamped(st, left), groundClamped(st, right)) -
                      static_cast<float>(halfWidth) / 4.0f;
  for (int c = left; c <= right; ++c) groundClamped(st, c) = level;
}

void spreadLava(Program& program) {
  SimState& st = program.st;
  // Basalt compares the column ahead of the front with the one 10 behind it, a dome with the one
  // just behind. With drops of 4 and 8 units, basalt therefore settles to a far gentler edge.
  const int reach = isDome(st) ? 1 : 10;
  const float drop = 2.0f * st.lavaStep;
  bool moved = false;
  do {
    moved = false;
    if (st.lavaLeft > 2 &&
        groundClamped(st, st.lavaLeft - 1) < groundClamped(st, st.lavaLeft + reach) - drop) {
      advance(program, st.lavaLeft, -1);
      moved = true;
    }
    if (st.lavaRight < kColumns - 1 &&
        groundClamped(st, st.lavaRight + 1) < groundClamped(st, st.lavaRight - reach) - drop) {
      advance(program, st.lavaRight, 1);
      moved = true;
    }
    pace(program, 0.01);
  } while (moved && st.haltFlag == 0);

  // Spikes: a column standing more than one flow thickness above both neighbours drops below
  // its right-hand neighbour, but never below the older ground it stands on.
  int c = st.lavaLeft + 1;
  do {
    if (c >= 1 && c <= kColumns && groundClamped(st, c) > groundClamped(st, c - 1) + st.lavaStep &&
        groundClamped(st, c) > groundClamped(st, c + 1) + st.lavaStep) {
      // With neighbours at 10 and 12 and a step of 2, a spike of 20 is cut to 10.
      const float cut = groundClamped(st, c + 1) - st.lavaStep;
      groundClamped(st, c) =
          st.curPhase >= 1 ? std::max(cut, st.layerTop(c, st.curPhase - 1)) : cut;
    }
    ++c;
  } while (c < st.lavaRight + 1 && c < kColumns);

  // One last advance for a front still standing too high; these looser bounds let it cover the
  // edge column, which the loops above leave alone.
  if (st.lavaLeft > 1 && groundClamped(st, st.lavaLeft) > groundClamped(st, st.lavaLeft - 1) + drop)
    advance(program, st.lavaLeft, -1);
  if (st.lavaRight < kColumns &&
      groundClamped(st, st.lavaRight) > groundClamped(st, st.lavaRight + 1) + drop)
    advance(program, st.lavaRight, 1);
}

void lavaEruption(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  const bool dome = isDome(st);
  if (f.mnuAuto.checked()) {
    st.burstMax = toInt16(4 + program.rng.next() * (dome ? 10.0f : 5.0f));
  } else {
    st.lastKind = st.eruptKind;
    st.burstMax = 1000;
    st.burstNo = 0;
  }
  if (!f.mnuStatic.checked()) chooseColour(st);
  st.wavPath = soundFile(program, dome ? "dome.wav" : "lava.wav");
  if (f.mnuSound.checked()) loopSound(program);
  if (dome) cutDomeCrater(st);
  st.lavaStep = dome ? 4 : 2;
  program.sv.plot->setPenWidth(dome ? 2 : 1);
  st.burstNo = 0;
  do {
    lavaBurst(program);
  } while (st.haltFlag == 0 && st.burstNo < st.burstMax);
  // The pit changes the ground without drawing, so it must come before the redraw.
  if (!dome && st.burstNo > 5) cutSummitPit(st);
  endPhase(program);
  redrawSection(program);
}

}  // namespace tovan

#include "framing/phase.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "model/choices.h"
#include "model/fields.h"
#include "model/kind_table.h"
#include "model/program.h"
#include "model/section.h"
#include "model/sound_player.h"
#include "model/units.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

// Maximum vent wander in columns: the previous kind's wander row, at the new kind's code.
int wanderLimit(EruptionKind last, EruptionKind next) {
  const auto column = static_cast<size_t>(std::clamp(kindCode(next), 1, 6) - 1);
  const KindRow* row = findKindRow(last);
  return (row ? *row : kindRow(kWanderBeforeAny)).ventWander[column];
}

void placeVentByHand(Program& program) {
  SimState& st = program.st;
  if (st.eruptKind == EruptionKind::SectorCollapse)
    return;  // a collapse keeps its scarp-top column
  st.ventX = toInt16(kmToColumns(st.ventKm));
  if (st.ventX < 50) {
    st.ventX = 50;
    st.ventKm = 1.0f;
  } else if (st.ventX > 1150) {
    st.ventX = 1150;
    st.ventKm = 23.0f;
  }
}

void placeVentAutomatically(Program& program) {
  SimState& st = program.st;
  float wander = static_cast<float>(wanderLimit(st.lastKind, st.eruptKind));
  const float sideDraw = program.rng.next();
  const float nearDraw = program.rng.next();
  const float distanceDraw = program.rng.next();
  const float sign = sideDraw < 0.5f ? -1.0f : 1.0f;
  if (nearDraw < 0.5f) wander *= 0.1f;  // half the time the vent stays close
  st.ventX = toInt16(st.ventX + sign * distanceDraw * wander);
  st.ventKm = columnsToKm(st.ventX);
  if (st.ventX < 50) {
    st.ventX = toInt16(50 + program.rng.next() * wander);
    st.ventKm = columnsToKm(st.ventX);
  }
  if (st.ventX > 625) {
    st.ventX = toInt16(625 - program.rng.next() * wander);
    st.ventKm = columnsToKm(st.ventX);
  }
  program.form.txtLoc.setText(formatFixed(st.ventKm, 1));
}

void loopIfSound(Program& program, const char* file) {
  program.st.wavPath = soundFile(program, file);
  if (program.form.mnuSound.checked()) loopSound(program);
}

std::string phaseNumber(const SimState& st) {
  return formatFixed(st.curPhase, 0);
}

}  // namespace

void pace(Program& program, double seconds) {
  const bool fast = program.form.mnuFast.checked();
  program.st.tMark = program.timer();
  if (program.framePresented) program.framePresented(fast ? seconds / 3.0 : seconds);
  program.pacing.wait(*program.sv.clock, fast ? seconds / 3.0 : seconds);
  program.st.tPrev = program.timer();
}

void placeVent(Program& program) {
  if (program.form.mnuAuto.checked())
    placeVentAutomatically(program);
  else
    placeVentByHand(program);
}

void openLayer(Program& program) {
  SimState& st = program.st;
  if (!program.form.mnuStatic.checked() && st.curPhase < kMaxLayers) {
    ++st.curPhase;
    const auto k = static_cast<size_t>(st.curPhase);
    st.ventCol[k] = st.ventX;
    st.ventElev[k] = ground(st, ventColumn(st));
    if (program.layerOpened) program.layerOpened();
  } else {
    applyStaticMenuState(program.form);
  }
}

void intrudeDike(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  f.activityPanel.setText(phrase("Tovan", "Dike Intruding     "));
  // The dike's top row: the one just below the ground's (five lower under a dome), never below
  // the datum's next row.
  const int belowDatum = static_cast<int>(kDatumY) + 1;
  int top = toInt16(kDatumY + 1.0f - ground(st, ventColumn(st)));
  if (st.eruptKind == EruptionKind::SilicicDome) top = std::min(top + 5, belowDatum);
  // Above the picture's top row nothing shows: the dike stops there, however tall the volcano.
  top = std::max(top, 1);
  program.sv.plot->setPenWidth(2);
  loopIfSound(program, "dikeint.wav");
  const float x = st.ventX;
  int row = 630;
  do {
    pace(program, 0.05);
    --row;
    program.sv.plot->point(x, static_cast<float>(row), colour::kLightRed);
    program.yield();
  } while (row >= top);
  if (f.mnuSound.checked()) stopSound(program);
}

void coolDike(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  f.activityPanel.setText(phrase("Tovan", "Dike Cooling     "));
  // After a Halt the window is busy only with the cooling: say so, and how to skip it.
  const bool halted = st.haltFlag == 1;
  const Text before = f.messageLine.composed();
  if (halted)
    f.messageLine.setText(
        phrase("Tovan", "%1   The dike is cooling: press Halt again to finish it").arg(before));
  program.cooling = true;
  program.coolAtOnce = false;
  int row = static_cast<int>(kDatumY);
  if (st.curPhase > 1) row = toInt16(kDatumY + 1.0f - st.layerTop(ventColumn(st), st.curPhase - 1));
  row = std::max(row, -1);  // the first row drawn is the picture's top at the highest
  program.sv.plot->setPenWidth(2);
  loopIfSound(program, "dikecool.wav");
  // The dike cools into the youngest vent as a redraw draws it, so that what the run leaves on
  // the screen is what a redraw shows; a static eruption's vent is its own, on the ground it rose
  // through.
  const auto k = static_cast<size_t>(st.curPhase);
  const float feeder = st.ventCol[k] == st.ventX
                           ? st.ventElev[k]
                           : st.layerTop(ventColumn(st), std::max(st.curPhase - 1, 0));
  do {
    if (!program.coolAtOnce) pace(program, 0.05);
    ++row;
    drawVentRow(*program.sv.plot, st.ventX, feeder, row);
    program.yield();
  } while (row < 630);
  drawVentMark(*program.sv.plot, st.ventX, feeder);
  program.cooling = false;
  program.coolAtOnce = false;
  if (halted) {
    const std::string text = f.messageLine.text();
    const std::string_view hint = kCoolingHint;
    if (text == before.english() + std::string(hint))
      f.messageLine.setText(before);
    else if (text.ends_with(hint))
      f.messageLine.setText(text.substr(0, text.size() - hint.size()));
  }
  if (f.mnuSound.checked()) stopSound(program);
}

void holdHaltedMark(Program& program) {
  if (program.haltedAt < 0) return;
  for (;;) {
    const double left = kHaltedMarkSeconds - elapsedSince(program.haltedAt, program.timer());
    if (left <= 0) break;
    program.sv.pump->waitForEvents(std::min(left, 0.05));
  }
  program.haltedAt = -1;
}

// Lowers layer q's top to no higher than any younger layer's. The passes run from the youngest
// layer but one down, so layer q + 1 already lies no higher than every layer above it: its top
// stands for them all, and a pass costs one comparison a column, not one a younger layer.
void clipPass(Program& program, int q) {
  SimState& st = program.st;
  const int above = std::min(q + 1, static_cast<int>(st.curPhase));
  for (int x = 1; x <= kColumns; ++x) {
    float& top = st.layerTop(x, q);
    top = std::min(top, st.layerTop(x, above));
  }
}

void endPhase(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  st.stepBusy = 1;
  const int n = st.curPhase;
  for (int x = 1; x <= kColumns; ++x) {
    // Kept within what a file can hold, so that every section the program builds can be saved.
    float& groundHere = ground(st, x);
    groundHere = std::clamp(groundHere, -kMaxElevation, kMaxElevation);
    st.layerTop(x, n) = groundHere;
  }
  for (int k = 1; k <= n; ++k) {
    const int col = st.ventCol[static_cast<size_t>(k)];
    if (col >= 1 && col <= kColumns)
      st.ventElev[static_cast<size_t>(k)] =
          std::min(st.ventElev[static_cast<size_t>(k)], st.layerTop(col, k - 1));
  }
  // Both clipping cases need a layer above the basement; without one there is nothing to order.
  if (n >= 1 && calderaCollapseChosen(f) && (st.burstNo == st.burstMax || st.haltFlag == 1)) {
    loopIfSound(program, "fault.wav");
    f.activityPanel.setText((f.mnuAuto.checked()
                                 ? phrase("Tovan", "Auto Phase: %1   (Collapsing)   ")
                                 : phrase("Tovan", "Phase: %1   (Collapsing)   "))
                                .arg(phaseNumber(st)));
    program.yield();
    for (int q = std::max(n - 1, 0); q >= (n == 1 ? 0 : 1); --q) clipPass(program, q);
  }
  if (n >= 1 && faultingChosen(f)) {
    for (int q = std::max(n - 1, 0); q >= (n == 1 ? 0 : 1); --q) {
      f.activityPanel.setText(
          phrase("Tovan", "Phase: %1   Faulting %2").arg(phaseNumber(st)).arg(formatFixed(q, 0)));
      program.yield();
      clipPass(program, q);
    }
  }
  st.stepBusy = 0;
}

}  // namespace tovan

#include "tectonics/faulting.h"

#include <algorithm>
#include <string>

#include "framing/phase.h"
#include "model/choices.h"
#include "model/fields.h"
#include "model/program.h"
#include "model/section.h"
#include "model/sound_player.h"
#include "model/units.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

// A fault as it is applied: the block of the layer being lowered, the throw in units and the dip
// in columns per unit of throw (positive: the right side is down, negative: the left side).
struct Fault {
  int first = 1;
  int last = kColumns;
  int throwUnits = 0;
  int dip = 0;
  int trace = 0;  // the column of its trace
};

int column(long long x) {
  return static_cast<int>(std::clamp<long long>(x, 1, kColumns));
}

// The trace of a fault lies between 0.8 km and 12 km from the left edge, whatever was asked for.
float traceColumn(float column) {
  return std::clamp(column, 40.0f, 600.0f);
}

Fault faultFromPanel(Program& program) {
  Form& f = program.form;
  Fault fault;
  const int trace = toInt16(traceColumn(kmToColumns(fieldValue(f.txtTloc))));
  fault.throwUnits = toInt16(fieldValue(f.txtMag));
  fault.dip = toInt16(fieldValue(f.txtDip));
  fault.trace = trace;
  // With a dip the sign alone chooses the side; a vertical fault asks the Down Side box.
  const bool leftDown = fault.dip < 0 || (fault.dip == 0 && leftSideDown(f));
  fault.first = leftDown ? 1 : trace;
  fault.last = leftDown ? trace : kColumns;
  f.activityPanel.setText(
      phrase("Tovan", "Phase: %1  (Dormant)   Cycle: ").arg(formatFixed(program.st.curPhase, 0)));
  return fault;
}

// A fault within 3 km of the vent; older sections get larger throws. The side away from the
// highest ground near the fault drops; a fault on that summit itself drops a graben 200 columns
// wide.
Fault inventFault(Program& program) {
  Form& f = program.form;
  const SimState& st = program.st;
  const float side = program.rng.next() < 0.5f ? -1.0f : 1.0f;
  const float trace = traceColumn(st.ventX + side * program.rng.next() * 150.0f);
  f.txtTloc.setText(formatFixed(columnsToKm(trace), 1));
  Fault fault;
  fault.trace = toInt16(trace);
  fault.throwUnits = toInt16(1.0f + program.rng.next() * st.curPhase / 10.0f);
  f.txtMag.setText(formatFixed(fault.throwUnits, 0));
  fault.dip = toInt16(side * 5.0f * program.rng.next());
  if (fault.dip == 0) {
    f.Down.setText(side < 0 ? "Left" : "Right");
    f.Down.setVisible(true);
  } else {
    f.Down.setVisible(false);
  }
  f.txtDip.setText(formatFixed(fault.dip, 0));

  fault.first = std::max(1, static_cast<int>(toInt16(trace - 100.0f)));
  fault.last = std::min(kColumns, static_cast<int>(toInt16(trace + 100.0f)));
  int peak = st.ventX;
  float height = 0;
  for (int i = fault.first; i <= fault.last; ++i) {
    if (ground(st, i) > height) {
      height = ground(st, i);
      peak = i;
    }
  }
  if (static_cast<float>(peak) < trace) {
    fault.first = toInt16(trace);
    fault.last = kColumns;
  } else if (static_cast<float>(peak) > trace) {
    fault.first = 1;
    fault.last = toInt16(trace);
    fault.dip = -fault.dip;
  }
  f.activityPanel.setText(
      phrase("Tovan", "Auto Phase: %1  (Dormant)   Cycle: ").arg(formatFixed(st.curPhase, 0)));
  return fault;
}

// Each unit of throw lowers a block `dip` columns narrower on the fault side, which draws the
// fault plane as a ramp; where a layer is thinner than the throw, the edge carried to the layer
// below moves on only by the layer's thickness times the dip. A negative throw lowers once.
void lowerLayers(SimState& st, Fault fault) {
  const int throwBy = fault.throwUnits;
  const int dip = fault.dip;
  if (throwBy == 0) return;
  // The block's edges at the youngest layer. The carry never takes an edge back past them: once
  // the dip has pushed an edge to the section's end, the end has lost how far it went, and a
  // carry from there would sweep the block across the upthrown side.
  const int firstBound = fault.first;
  const int lastBound = fault.last;
  for (int k = st.curPhase; k >= 1; --k) {
    const auto throwF = static_cast<float>(throwBy);
    const int shortfallFirst =
        toInt16(throwF - (st.layerTop(fault.first, k) - st.layerTop(fault.first, k - 1)));
    const int shortfallLast =
        toInt16(throwF - (st.layerTop(fault.last, k) - st.layerTop(fault.last, k - 1)));
    const int units = throwBy > 0 ? throwBy : 1;
    for (int unit = 0; unit < units; ++unit) {
      bool lowered = false;
      for (int j = fault.first; j <= fault.last; ++j) {
        float& top = st.layerTop(j, k);
        if (top > 0) {
          top -= 1;
          lowered = true;
        }
      }
      // The block only narrows from here on, so no later unit lowers anything either: the edge
      // moves on at once, and a throw typed far too large costs no more than the layer's height.
      const long long later = lowered ? 1 : units - unit;
      if (dip > 0) fault.first = column(fault.first + later * dip);
      if (dip < 0) fault.last = column(fault.last + later * dip);
      if (!lowered) break;
    }
    if (dip > 0 && shortfallFirst > 0)
      fault.first =
          std::max(firstBound, column(fault.first - static_cast<long long>(shortfallFirst) * dip));
    if (dip < 0 && shortfallLast > 0)
      fault.last =
          std::min(lastBound, column(fault.last - static_cast<long long>(shortfallLast) * dip));
  }
}

void oneFault(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  f.opFault.setChecked(true);
  f.panFault.setVisible(true);
  st.wavPath = soundFile(program, "fault.wav");
  if (f.mnuSound.checked()) loopSound(program);

  const Fault fault = f.mnuAuto.checked() ? inventFault(program) : faultFromPanel(program);
  if (fault.throwUnits != 0 && program.faultTraced) program.faultTraced(fault.trace);
  lowerLayers(st, fault);
  for (int x = 1; x <= kColumns; ++x) ground(st, x) = st.layerTop(x, st.curPhase);
  if (fault.throwUnits > 0) {
    endPhase(program);
    redrawSection(program);
  }
}

}  // namespace

void faultLayers(Program& program) {
  SimState& st = program.st;
  bool again = false;
  do {
    oneFault(program);
    // Before any layer is added after an automatic start, faults come in swarms.
    again = false;
    if (program.form.mnuAuto.checked()) {
      const float r = program.rng.next();
      again = st.curPhase == st.autoStartPhase ? r > 0.4f : r > 0.8f;
    }
  } while (again);
  if (program.form.mnuSound.checked()) stopSound(program);
}

}  // namespace tovan

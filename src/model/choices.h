// What the user chose in the panels, asked the way the processes' rules ask it. A rule that
// steers by a control's state reads it here, under a name that says the rule, so that the
// process reads as the rule and the control it hangs on is found in one place.
#pragma once

#include "model/form.h"

namespace tovan {

// The caldera is of the Mazama type (narrow and deep, on a composite cone) when the Caldera
// Style box reads exactly "Mazama Type"; any other text is the Valles type.
inline bool mazamaStyle(const Form& f) {
  return f.CaldStyle.text() == "Mazama Type";
}

// Slopes that settle after a burst or an avalanche also cut the vent's crater; after erosion,
// with the tectonic panel up, they only settle. The panel decides, not the Parameters menu.
inline bool relaxingCutsCrater(const Form& f) {
  return !f.Tectonic.visible();
}

// The end of a phase orders the layers again after a fault: Faulting is the tectonic option and
// the tectonic panel is up (Tectonic chosen from the menu, or an interval of the automatic cycle).
inline bool faultingChosen(const Form& f) {
  return f.opFault.checked() && f.Tectonic.visible();
}

// A caldera or diatreme is asked for on the eruption panel, and that panel is up: the end of the
// eruption's last burst lets the older layers collapse with it. A tectonic step, with its own
// panel up, leaves the box as it was and collapses nothing.
inline bool calderaCollapseChosen(const Form& f) {
  return f.chkCaldDiat.checked() && f.Change.visible();
}

// A vertical fault lowers the block left of its trace when the Down Side box reads exactly
// "Left"; any other text lowers the block to the right.
inline bool leftSideDown(const Form& f) {
  return f.Down.text() == "Left";
}

}  // namespace tovan

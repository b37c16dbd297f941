// The automatic cycle's choice of the next eruption kind, by the transition rows of the kind
// before (model/kind_table.h) and the age of the section.
#pragma once

#include "model/kinds.h"

namespace tovan {

// The kind after `previous` for a uniform draw `r` in [0, 1), with `curPhase` layers in the
// section (the table changes at 20). A draw in no listed range keeps the kind. A sector collapse
// always leads to one of the five eruption kinds; a collapse is never chosen.
EruptionKind nextKind(EruptionKind previous, int curPhase, float r);

// Static eruptions lay no lava: a basaltic eruption becomes Strombolian, a dome a pyroclastic
// flow/surge.
EruptionKind withoutLava(EruptionKind kind);

}  // namespace tovan

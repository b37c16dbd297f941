// Which process runs each eruption kind: one table for the driver and the automatic cycle.
#pragma once

#include "model/kinds.h"

namespace tovan {

struct Program;

using Eruption = void (*)(Program&);

// The eruption of a kind, or null for a kind that has none (no kind yet, the sector collapse,
// which is not run as an eruption turn).
Eruption eruptionOf(EruptionKind kind);

}  // namespace tovan

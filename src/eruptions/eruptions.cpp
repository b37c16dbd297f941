#include "eruptions/eruptions.h"

#include <iterator>

#include "eruptions/lava.h"
#include "eruptions/plinian.h"
#include "eruptions/pyroclastic.h"
#include "eruptions/strombolian.h"
#include "model/kind_table.h"

namespace tovan {
namespace {

// The eruption of each kind, by kind code (0 none yet). The kind table in the model holds all
// else a kind brings; the processes lie above it, so their table lies here. A sector collapse
// runs as a turn of its own (openLayer and collapseSector), not as an eruption.
constexpr Eruption kEruptions[] = {
    nullptr,              // no kind yet
    pyroclasticEruption,  // 1
    strombolianEruption,  // 2
    lavaEruption,         // 3 basaltic
    lavaEruption,         // 4 dome
    plinianEruption,      // 5
    nullptr,              // 6 sector collapse
};
static_assert(std::size(kEruptions) == kKindCount + 1, "one eruption for each kind code");

}  // namespace

Eruption eruptionOf(EruptionKind kind) {
  const int code = kindCode(kind);
  if (code < 0 || code >= static_cast<int>(std::size(kEruptions))) return nullptr;
  return kEruptions[code];
}

}  // namespace tovan

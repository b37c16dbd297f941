#include "eruptions/eruptions.h"

#include "eruptions/lava.h"
#include "eruptions/plinian.h"
#include "eruptions/pyroclastic.h"
#include "eruptions/strombolian.h"

namespace tovan {

Eruption eruptionOf(EruptionKind kind) {
  switch (kind) {
    case EruptionKind::BasalticLava:
    case EruptionKind::SilicicDome:
      return lavaEruption;
    case EruptionKind::Strombolian:
      return strombolianEruption;
    case EruptionKind::Plinian:
      return plinianEruption;
    case EruptionKind::PyroclasticFlow:
      return pyroclasticEruption;
    case EruptionKind::SectorCollapse:
    case EruptionKind::None:
      break;
  }
  return nullptr;
}

}  // namespace tovan

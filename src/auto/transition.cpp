#include "auto/transition.h"

#include "model/kind_table.h"

namespace tovan {

EruptionKind nextKind(EruptionKind previous, int curPhase, float r) {
  const KindRow* before = findKindRow(previous);
  if (before == nullptr) return previous;
  const Transition& row = curPhase < 20 ? before->young : before->old;
  // The first bound not below r wins, so upTo must ascend.
  for (size_t i = 0; i < row.order.size(); ++i)
    if (r <= row.upTo[i]) return row.order[i];
  return previous;
}

EruptionKind withoutLava(EruptionKind kind) {
  const KindRow* row = findKindRow(kind);
  return row ? row->staticStandIn : kind;
}

}  // namespace tovan

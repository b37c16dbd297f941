#include "auto/transition.h"

namespace tovan {
namespace {

// A row of the table: draws up to upTo[0] lead to order[0], then up to upTo[1] to order[1], and
// so on; the last end lies beyond every draw. The kind before comes first where it may stay.
struct Row {
  EruptionKind order[5];
  float upTo[5];
};

constexpr EruptionKind P = EruptionKind::PyroclasticFlow, S = EruptionKind::Strombolian,
                       L = EruptionKind::BasalticLava, D = EruptionKind::SilicicDome,
                       Pl = EruptionKind::Plinian;

// Rows by the kind before; for kinds 1 to 4 a young section (below 20 layers) and an old one.
constexpr Row kYoung[] = {
    {{P, S, L, D, Pl}, {0.2f, 0.4f, 0.6f, 0.8f, 2.0f}},
    {{S, P, L, D, Pl}, {0.3f, 0.4f, 0.7f, 0.85f, 2.0f}},
    {{L, P, S, D, Pl}, {0.4f, 0.5f, 0.9f, 0.95f, 2.0f}},
    {{D, P, S, L, Pl}, {0.3f, 0.5f, 0.6f, 0.7f, 2.0f}},
};
constexpr Row kOld[] = {
    {{P, S, L, D, Pl}, {0.1f, 0.3f, 0.5f, 0.9f, 2.0f}},
    {{S, P, L, D, Pl}, {0.3f, 0.4f, 0.5f, 0.8f, 2.0f}},
    {{L, P, S, D, Pl}, {0.2f, 0.3f, 0.6f, 0.95f, 2.0f}},
    {{D, P, S, L, Pl}, {0.3f, 0.6f, 0.65f, 0.7f, 2.0f}},
};
constexpr Row kAfterPlinian = {{Pl, P, S, L, D}, {0.2f, 0.55f, 0.65f, 0.75f, 2.0f}};
constexpr Row kAfterCollapse = {{P, S, L, D, Pl}, {0.3f, 0.35f, 0.4f, 0.7f, 2.0f}};

const Row* rowFor(EruptionKind previous, int curPhase) {
  const int code = kindCode(previous);
  if (code >= 1 && code <= 4) return curPhase < 20 ? &kYoung[code - 1] : &kOld[code - 1];
  if (previous == EruptionKind::Plinian) return &kAfterPlinian;
  if (previous == EruptionKind::SectorCollapse) return &kAfterCollapse;
  return nullptr;
}

}  // namespace

EruptionKind nextKind(EruptionKind previous, int curPhase, float r) {
  const Row* row = rowFor(previous, curPhase);
  if (row == nullptr) return previous;
  for (int i = 0; i < 5; ++i)
    if (r <= row->upTo[i]) return row->order[i];
  return previous;
}

EruptionKind withoutLava(EruptionKind kind) {
  if (kind == EruptionKind::BasalticLava) return EruptionKind::Strombolian;
  if (kind == EruptionKind::SilicicDome) return EruptionKind::PyroclasticFlow;
  return kind;
}

}  // namespace tovan

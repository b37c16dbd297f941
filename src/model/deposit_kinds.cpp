/*
 * Names a layer: number 0 is basement whatever its colour, others go by colour.
 */
#include "model/deposit_kinds.h"

#include "model/kind_table.h"

namespace tovan {

std::string_view depositKind(int layer, int colour) {
  if (layer == 0) return kBasementName;
  return depositOfColour(colour).name;
}

}  // namespace tovan

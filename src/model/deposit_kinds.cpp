#include "model/deposit_kinds.h"

#include "model/kinds.h"

namespace tovan {

std::string_view depositKind(int layer, int colour) {
  using namespace colour;
  if (layer == 0) return "Basement";
  switch (colour) {
    case kLightRed:
    case kLightMagenta:
      return "Mafic Lava";
    case kRed:
    case kBrown:
      return "Silicic Lava";
    case kGreen:
    case kLightGreen:
      return "Strombolian Tephra";
    case kMagenta:
      return "Diatreme Fill";
    case kLightCyan:
    case kLightBlue:
      return "Plinian Tephra";
    case kLightGrey:
    case kGrey:
      return "Pyroclastic Surge/Flow";
    case kBrightWhite:
      return "Avalanche";
    case kYellow:
      return "Sediments";
    default:
      return "Unknown";
  }
}

}  // namespace tovan

// What a layer is made of, named as the legend names it. A layer's kind is told by its colour
// alone, as a person reading the section tells it: the record keeps no kind per layer.
#pragma once

#include <string_view>

namespace tovan {

// "Basement" for layer 0; for a deposit the legend's caption of its colour ("Mafic Lava",
// "Silicic Lava", "Strombolian Tephra", "Plinian Tephra", "Pyroclastic Surge/Flow", "Avalanche",
// "Sediments"), "Diatreme Fill" for the diatreme's magenta, which the legend has no row for, and
// "Unknown" for any other colour (a file may carry one).
std::string_view depositKind(int layer, int colour);

}  // namespace tovan

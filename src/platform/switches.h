// Command-line switches: a letter counts when it stands at position 2, 3, 4 or 5 of the argument
// text (counting from 1; position 1, normally "/" or "-", is never tested). Case-sensitive.
#pragma once

#include <string_view>

namespace tovan {

inline bool switchOn(std::string_view argumentText, char letter) {
  for (size_t i = 1; i <= 4 && i < argumentText.size(); ++i)
    if (argumentText[i] == letter) return true;
  return false;
}

}  // namespace tovan

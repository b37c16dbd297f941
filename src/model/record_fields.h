// The record's members by name, for scripts and checks: "curPhase", "surface[640]",
// "layerTop[640][3]" (column, then layer). Reals print with 7 significant digits, as the
// topographic file writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovan {

struct SimState;

// The member's value as text, or nullopt when there is no such member or index.
std::optional<std::string> recordValue(const SimState& st, std::string_view name);

// Sets a scalar member from text (the number's rounding as for fields); false when unknown.
bool setRecordValue(SimState& st, std::string_view name, std::string_view value);

}  // namespace tovan

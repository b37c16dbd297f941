// The eruption kinds and the palette colours the processes name.
//
// The kind codes are the numbers the record has always held in eruptKind and lastKind (0 before
// the first eruption); they matter only where a table is indexed by them (the vent wander rows and
// the eruptions' process table). Everything else a kind brings is its row in model/kind_table.h.
// Colours are indices into the 16-colour palette.
#pragma once

#include <cstdint>

namespace tovan {

enum class EruptionKind : int16_t {
  None = 0,
  PyroclasticFlow = 1,
  Strombolian = 2,
  BasalticLava = 3,
  SilicicDome = 4,
  Plinian = 5,
  SectorCollapse = 6,
};

constexpr int kindCode(EruptionKind kind) {
  return static_cast<int>(kind);
}

// The palette by name; the deposit colours of every kind are among these.
namespace colour {
constexpr int16_t kBlack = 0;
constexpr int16_t kBlue = 1;
constexpr int16_t kGreen = 2;
constexpr int16_t kCyan = 3;
constexpr int16_t kRed = 4;
constexpr int16_t kMagenta = 5;
constexpr int16_t kBrown = 6;
constexpr int16_t kLightGrey = 7;
constexpr int16_t kGrey = 8;
constexpr int16_t kLightBlue = 9;
constexpr int16_t kLightGreen = 10;
constexpr int16_t kLightCyan = 11;
constexpr int16_t kLightRed = 12;
constexpr int16_t kLightMagenta = 13;
constexpr int16_t kYellow = 14;
constexpr int16_t kBrightWhite = 15;
}  // namespace colour

}  // namespace tovan

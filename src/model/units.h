// The section's units and the few words every process uses for them: a column is 20 m wide and 50
// columns make a km, an elevation unit is 20 m, and the picture's y runs downward from the datum
// row. Each helper is the one arithmetic step its comment shows, in single precision, so that a
// value computed through it is the value the bare formula gives.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "model/sim_state.h"

namespace tovan {

// The picture's row of the datum (elevation 0), in user coordinates, y downward.
constexpr float kDatumY = 600.0f;
// Columns to the km: a column is 20 m wide.
constexpr int kColumnsPerKm = 50;
// Metres to an elevation unit, and to a column's width.
constexpr float kMetresPerUnit = 20.0f;

// The picture's y of an elevation (units above the datum): kDatumY - elevation.
constexpr float plotY(float elevation) {
  return kDatumY - elevation;
}

// A distance from the left edge in km, as columns: km x 50, not rounded.
constexpr float kmToColumns(float km) {
  return km * static_cast<float>(kColumnsPerKm);
}
// Columns as km from the left edge: columns / 50.
constexpr float columnsToKm(float columns) {
  return columns / static_cast<float>(kColumnsPerKm);
}

// A height in metres, as elevation units: metres / 20.
constexpr float metresToUnits(float metres) {
  return metres / kMetresPerUnit;
}
// Elevation units as metres: units x 20.
constexpr float unitsToMetres(float units) {
  return units * kMetresPerUnit;
}

// The drift of a wind of windSpeed m/s, in columns per second of simulated time: windSpeed / 20.
constexpr float windDriftOf(float windSpeed) {
  return windSpeed / kMetresPerUnit;
}

// The ground's elevation at column x (1 to 1280; element 0 is kept at 0), in elevation units.
inline float& ground(SimState& st, int x) {
  assert(x >= 0 && x <= kColumns);
  return st.surface[static_cast<size_t>(x)];
}
inline float ground(const SimState& st, int x) {
  assert(x >= 0 && x <= kColumns);
  return st.surface[static_cast<size_t>(x)];
}

// The vent's column for reading the ground: ventX, kept within 1 to 1280 wherever it was put.
inline int ventColumn(const SimState& st) {
  return std::clamp<int>(st.ventX, 1, kColumns);
}

}  // namespace tovan

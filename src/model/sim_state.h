// The simulation record: every array and scalar of the running simulation, plain data, shared by
// every operation of the program. Columns are numbered 1 to 1280 (element 0 is kept at 0),
// elevations are in units of 20 m above the datum, layers 1 to curPhase lie above the basement
// layer 0, particles 1 to nPart are in use.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>

#include "model/kinds.h"

namespace tovan {

constexpr int kColumns = 1280;
constexpr int kMaxLayers = 100;
// The largest elevation, up or down, the record holds: 200,000 km, far beyond any section. The end
// of every phase keeps the ground within it, so whatever the program builds can be saved and read.
constexpr float kMaxElevation = 1e7f;
constexpr int kMaxParticles = 50;

// layerTop(x, k): top elevation of layer k at column x. Stored layer by layer, so that a layer's
// columns lie next to each other for the renderer and the file.
class LayerGrid {
 public:
  float& operator()(int x, int k) {
    assert(x >= 0 && x <= kColumns && k >= 0 && k <= kMaxLayers);
    return cells_[static_cast<size_t>(k)][static_cast<size_t>(x)];
  }
  float operator()(int x, int k) const {
    assert(x >= 0 && x <= kColumns && k >= 0 && k <= kMaxLayers);
    return cells_[static_cast<size_t>(k)][static_cast<size_t>(x)];
  }
  const std::array<float, kColumns + 1>& layer(int k) const {
    return cells_[static_cast<size_t>(k)];
  }
  void clear() {
    for (auto& row : cells_) row.fill(0.0f);
  }
  bool operator==(const LayerGrid&) const = default;

 private:
  std::array<std::array<float, kColumns + 1>, kMaxLayers + 1> cells_{};
};

// One side of the ash cloud, in plot coordinates (y downward).
struct CloudSide {
  float top = 0;        // plot y of the side's cloud top
  float width = 0;      // spread factor
  float driftSum = 0;   // drift gathered since the side reached its ceiling, columns
  int16_t column = 0;   // column of the side's latest dot
  float dotY = 0;       // plot y of that dot
  int16_t restart = 0;  // 1 once the side overran its lateral limit: it restarts next burst
  bool operator==(const CloudSide&) const = default;
};

// The eruption column and ash cloud of a pyroclastic eruption: set up at its start, carried from
// burst to burst, and left as the eruption ended.
struct AshCloud {
  float columnTop = 0;    // plot y of the rising column's top
  float columnWidth = 0;  // spread factor of the column
  float ceiling = 0;      // plot y where the cloud stops rising and spreads
  float drift = 0;        // windDrift, added at every cloud event; none for a directed blast
  CloudSide left, right;
  bool operator==(const AshCloud&) const = default;
};

// What the last sector collapse found and did.
struct CollapseRun {
  float summit = 0;       // highest ground within 50 columns of the scarp top
  float baseHeight = 0;   // ground at the scarp base
  int16_t runOutEnd = 0;  // column where the run-out search stopped
  int16_t spanStart = 0;  // the span to be swept next, head to toe
  int16_t spanEnd = 0;
  int16_t sweeps = 0;
  float cut = 0, laid = 0;  // units cut from the flank and laid down as avalanche
  bool operator==(const CollapseRun&) const = default;
};

// What a pyroclastic flow or sector collapse ran from, for its energy line: the line falls
// from `source` (elevation) over column `column` with slope `heim`. A flow's source is the height
// its fastest flow would have fallen from to reach its launch speed at the vent (the top of the
// column's collapse); a collapse's is its summit. `from` is where the line's search for the
// ground begins (the vent, or the scarp base), `dir` the way it ran (-1, +1; 0 both ways) and
// `layer` the layer it laid (0 for none).
struct EnergyRun {
  EruptionKind kind = EruptionKind::None;
  int16_t layer = 0;
  int16_t column = 0;
  int16_t from = 0;
  int16_t dir = 0;
  float source = 0;
  float heim = 0;
  bool operator==(const EnergyRun&) const = default;
};

// What the layer stack keeps besides its rows of tops: how many layers there are, each layer's
// vent and colour, and the colour toggles. Small enough for the undo stack to copy whole.
struct LayerRecords {
  int16_t curPhase = 0;
  std::array<int16_t, kMaxLayers + 1> ventCol{};
  std::array<float, kMaxLayers + 1> ventElev{};
  std::array<int16_t, kMaxLayers + 1> layerColor{};
  // 0 or 1: which of its two colours the next deposit of each kind takes.
  int16_t pfAlt = 0, stromAlt = 0, lavaAlt = 0, domeAlt = 0, plinAlt = 0;
  bool operator==(const LayerRecords&) const = default;
};

// The colour toggles, in the order a topographic file keeps them.
inline constexpr std::array<int16_t LayerRecords::*, 5> kColourToggles = {
    &LayerRecords::pfAlt, &LayerRecords::stromAlt, &LayerRecords::lavaAlt, &LayerRecords::domeAlt,
    &LayerRecords::plinAlt};

// The layer stack: the section as the undo stack keeps it and the reset clears it, and, but for
// the ground, as a topographic file keeps it. Between phases the ground (`surface`) is the top
// of layer curPhase; during a phase it is the deposit being laid, which endPhase then stores as
// that top.
struct LayerStack : LayerRecords {
  std::array<float, kColumns + 1> surface{};
  LayerGrid layerTop;

  LayerRecords& records() { return *this; }
  const LayerRecords& records() const { return *this; }
  // No layers, no ground: every member 0.
  void clear() {
    records() = LayerRecords{};
    surface.fill(0);
    layerTop.clear();
  }
  bool operator==(const LayerStack&) const = default;
};

// The record derives from the layer stack, so that every process reads and writes the stack's
// members by their own names (st.layerTop(x, k), st.ventCol[k], st.pfAlt) while the file
// format, the undo stack and the reset take the stack as one piece.
struct SimState : LayerStack {
  LayerStack& layerStack() { return *this; }
  const LayerStack& layerStack() const { return *this; }

  // Particle table of the burst in flight.
  std::array<float, kMaxParticles + 1> pDir{};
  std::array<float, kMaxParticles + 1> pVx{};
  std::array<float, kMaxParticles + 1> pVy{};
  std::array<int16_t, kMaxParticles + 1> pLanded{};
  std::array<int16_t, kMaxParticles + 1> pCol{};

  // 16-bit scalars.
  int16_t autoStartPhase = 0;
  int16_t scarpBaseX = 0;
  int16_t firstResetDone = 0;
  int16_t ventX = 0;
  EruptionKind eruptKind = EruptionKind::None;
  EruptionKind lastKind = EruptionKind::None;
  int16_t lavaLeft = 0, lavaRight = 0;
  int16_t lavaStep = 0;
  int16_t nPart = 0;
  int16_t caldLeft = 0, caldRight = 0;
  int16_t burstMax = 1000;
  int16_t burstNo = 0;
  int16_t slideDir = 0;
  int16_t caldStage = 0;
  int16_t haltFlag = 0;
  int16_t stepBusy = 0;
  int16_t openPending = 0;

  // Single-precision scalars.
  float maxFlight = 0;
  float gravity = 0;    // g in m/s² divided by 20
  float windSpeed = 0;  // m/s
  float windDrift = 0;  // columns per second of simulated time
  float tStep = 0;
  float heimCoef = 0;
  float strength = 0;
  float heimSaved = 0;
  float ventKm = 0;
  float speedCal = 0;       // machine-speed calibration
  float speedFactor = 0;    // 0.33 slow, 1 normal, 3 fast
  float normHeight = 7200;  // last outer window size, twips
  float normWidth = 9600;

  AshCloud cloud;
  CollapseRun collapse;
  // By the layer each laid (a static run lays none and notes nothing), so that Undo and Redo
  // bring back the line of the run whose layer is the youngest of its kind: what each flow or
  // collapse ran from, and the drift of the wind each Plinian fall was laid in.
  std::array<EnergyRun, kMaxLayers + 1> energy{};
  std::array<float, kMaxLayers + 1> fallDrift{};

  // Timer readings, seconds since midnight.
  double tMark = 0;
  double tPrev = 0;

  std::string topoPath;
  std::string eruptStatus;
  std::string wavPath;
  std::string settingsApp = "Tovan";

  // Member for member; what a check that something changed nothing compares.
  bool operator==(const SimState&) const = default;
};

}  // namespace tovan

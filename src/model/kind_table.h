// One row per eruption kind: everything a kind brings to the window, the section and the
// automatic cycle, read from its row so that no other code keeps a list of the kinds. The rows
// stand in the order of the Parameters menu (which is also the legend's order).
//
// What a kind's process does lies with the processes: src/eruptions keeps the eruption of each
// kind in a table of its own, indexed by the kind, so that this floor names no process.
//
// The kind codes 1 to 6 appear only where they are the program's numbers: in the record's
// eruptKind, in the file and in the vent wander rows, which are in the order of the codes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/kinds.h"
#include "model/patterns.h"

namespace tovan {

class Control;
struct Form;
struct SimState;

// What a deposit is made of, as the legend and the drill core name it; the colours its
// successive layers alternate between (one colour: both the same); how easily erosion wears it,
// from 0 (not at all) to 1 (as loose material); the texture Options > Patterns draws over it.
struct Deposit {
  const char* name;
  std::array<int16_t, 2> colours;
  int colourCount;  // 1 or 2: the legend's swatches for it
  float erodibility;
  Pattern pattern;
};

// The deposits that are no eruption kind's own.
inline constexpr Deposit kDiatremeFill{
    "Diatreme Fill", {colour::kMagenta, colour::kMagenta}, 1, 0.0f, Pattern::Crosses};
inline constexpr Deposit kSediments{
    "Sediments", {colour::kYellow, colour::kYellow}, 1, 1.0f, Pattern::FineLines};
// What a layer of a colour no deposit has is called, and how it wears (a file may carry one).
inline constexpr Deposit kUnknownDeposit{"Unknown", {-1, -1}, 0, 1.0f, Pattern::None};
// Layer 0, below every deposit: named by its place, not its colour.
inline constexpr const char* kBasementName = "Basement";

// The rows of the eruption panel a kind shows: the vent location alone; location, strength,
// wind and particles with the tephra box; or the strength (a Heim coefficient) with the scarps.
enum class PanelRows : uint8_t { Location, Tephra, Scarps };

// The strength field (txtStr) of a kind that shows it.
struct StrengthField {
  float SimState::*value;  // what the field sets: strength or heimCoef; null: no field
  const char* caption;     // labStr's caption
  const char* refusal;     // "Please enter a valid " + this
  // Choosing the kind: a value above capAbove becomes capText (null: no cap); with no layer
  // yet, the field starts at firstText (null: it keeps its text).
  float capAbove;
  const char* capText;
  const char* firstText;
  // OK limits the value, read as a strength, to lo..hi and shows it (hi 0: no limit).
  float lo, hi;
  // Once an edit ends on a value from warnFrom up, this warning (null: none).
  float warnFrom;
  const char* warning;
};

// The caldera / diatreme box of a tephra kind: its caption, the values of the strength field that
// allow it (up to `limit`, or from `limit` up), whether it offers a caldera style, and the message
// line of an OK with the box checked ("(Mazama Type)" or "(Valles Type)" follows a style).
struct CalderaBox {
  const char* caption;
  float limit;
  bool upTo;
  bool styles;
  const char* message;
};

// A tephra kind's particle count from its strength field's value v:
// base + perUnit * (open ? 1 - v : v), times the speed calibration when bySpeed.
struct ParticleRule {
  float base, perUnit;
  bool open;
  bool bySpeed;
};

// The OK's steps for a kind, in the order it takes them; End ends the list.
enum class OkStep : uint8_t {
  End,
  Scarps,          // the scarp top becomes the vent column, the scarp base is kept
  Limit,           // the strength field's value limited and shown
  CapParticles,    // at most 50 particles, shown
  Message,         // the message line names the eruption
  NoCalderaStage,  // the run starts with no caldera stage in progress
  BoxMessage,      // with the box checked: the caldera or diatreme message
};

// The automatic cycle's row for the kind before: draws up to upTo[0] lead to order[0], up to
// upTo[1] to order[1], and so on; the last end lies beyond every draw.
struct Transition {
  std::array<EruptionKind, 5> order;
  std::array<float, 5> upTo;
};

struct KindRow {
  EruptionKind kind;

  // The Parameters menu.
  Control Form::*item;
  const char* menuCaption;
  bool runsStatic;   // offered while eruptions are static
  bool needsLayers;  // offered only once the section has a layer

  // The deposit and the record's toggle that alternates its colours (null: one colour).
  Deposit deposit;
  int16_t SimState::*toggle;

  // The eruption panel.
  PanelRows rows;
  const char* panelCaption;
  const char* prompt;  // the message line on choosing; null: it keeps its text
  const char* eruptCaption;
  StrengthField strength;
  CalderaBox box;          // tephra kinds only
  bool directedBlast;      // a tephra kind offers the directed blast box
  ParticleRule particles;  // tephra kinds only

  // The OK and the run.
  std::array<OkStep, 6> ok;
  const char* message;  // the message line of the eruption, by OK and by the automatic cycle
  float weakBelow;      // a strength below this names the eruption weakMessage (null: never)
  const char* weakMessage;
  const char* runLabel;  // "Select Parameters or Continue with " + runLabel, after a run

  // The automatic cycle: the transitions after this kind in a young section (below 20 layers)
  // and an old one; the kind that stands in for it when eruptions are static; the most a vent
  // wanders after this kind, in columns, by the next kind's code 1 to 6.
  Transition young, old;
  EruptionKind staticStandIn;
  std::array<int, 6> ventWander;
};

inline constexpr int kKindCount = 6;

// The rows in menu order.
std::span<const KindRow, kKindCount> kindRows();
// The row of a kind, or null for None and for a code no kind has.
const KindRow* findKindRow(EruptionKind kind);
// The row of a kind that has one.
const KindRow& kindRow(EruptionKind kind);
// The row whose menu item is checked, or null (Tectonic, Auto, nothing).
const KindRow* checkedKindRow(const Form& f);
// The vent wander after no eruption yet: as after lava.
inline constexpr EruptionKind kWanderBeforeAny = EruptionKind::BasalticLava;

// The deposit a layer's colour tells; kUnknownDeposit for a colour no deposit has.
const Deposit& depositOfColour(int colour);
// The legend's rows, top to bottom and column by column: the kinds' deposits, then the sediments.
std::span<const Deposit* const> legendDeposits();
// The colours of the legend's swatches in the same order, each deposit's colours side by side.
std::vector<int> legendColours();

}  // namespace tovan

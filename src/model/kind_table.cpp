/*
 * Holds the constant settings of the eruption kinds and answers lookups by kind, by checked menu
 * item and by deposit colour. The rows of kRows are the single source: the legend points into
 * them, and the colour table is worked out from them at compile time. Nothing here changes while
 * the program runs, so the pointers, references and spans handed out stay valid. Fields such as
 * item and toggle are pointers to members, which a caller applies to its own Form or SimState.
 */
#include "model/kind_table.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "model/form.h"
#include "model/sim_state.h"

namespace tovan {
namespace {

using namespace colour;
using enum EruptionKind;
using enum OkStep;

// Short names for the transition lists, so that an order and its bounds can be read side by side.
constexpr EruptionKind P = PyroclasticFlow, S = Strombolian, L = BasalticLava, D = SilicicDome,
                       Pl = Plinian;

// The null member pointer in front is what marks a kind without a strength field; the other values
// are then fillers.
constexpr StrengthField kNoStrength{nullptr, nullptr, nullptr, 0, nullptr,
                                    nullptr, 0,       0,       0, nullptr};
constexpr CalderaBox kNoBox{nullptr, 0, false, false, nullptr};
constexpr ParticleRule kNoParticles{0, 0, false, false};

// Vent wander rows by the next kind's code 1 to 6.
constexpr std::array<int, 6> kWanderAfterFlow{20, 40, 20, 40, 200, 50};
// Code n stands at index n - 1: after Strombolian or lava, a next kind of code 3 lets the vent
// wander up to 200 columns, and code 4 up to 400.
constexpr std::array<int, 6> kWanderAfterStromOrLava{50, 50, 200, 400, 400, 50};
constexpr std::array<int, 6> kWanderAfterDomeOrPlinian{100, 400, 400, 400, 100, 50};
constexpr std::array<int, 6> kWanderAfterCollapse{20, 400, 400, 20, 20, 10};

constexpr Transition kAfterPlinian{{Pl, P, S, L, D}, {0.2f, 0.55f, 0.65f, 0.75f, 2.0f}};
// A draw of 0.5 is past 0.4 and within 0.7, so SilicicDome follows. SectorCollapse stands in no
// transition list of this table, so these draws never lead to one.
constexpr Transition kAfterCollapse{{P, S, L, D, Pl}, {0.3f, 0.35f, 0.4f, 0.7f, 2.0f}};

constexpr KindRow kRows[kKindCount] = {
    {.kind = BasalticLava,
     .item = &Form::mnuLava,
     .menuCaption = "&Basaltic Lava",
     .runsStatic = false,
     .needsLayers = false,
     .deposit = {"Mafic Lava", {kLightRed, kLightMagenta}, 2, 0.5f, Pattern::Dashes},
     .toggle = &SimState::lavaAlt,
     .rows = PanelRows::Location,
     .panelCaption = "Lava Flow Parameters",
     .prompt = "Choose Basaltic Lava Parameters",
     .eruptCaption = "Erupt",
     .strength = kNoStrength,
     .box = kNoBox,
     .directedBlast = false,
     .particles = kNoParticles,
     .ok = {Message},
     .message = "Hawaiian (Basaltic) Lava Eruption",
     .weakBelow = 0,
     .weakMessage = nullptr,
     .runLabel = "Lava Eruption",
     .young = {{L, P, S, D, Pl}, {0.4f, 0.5f, 0.9f, 0.95f, 2.0f}},
     .old = {{L, P, S, D, Pl}, {0.2f, 0.3f, 0.6f, 0.95f, 2.0f}},
     .staticStandIn = Strombolian,
     .ventWander = kWanderAfterStromOrLava},
    {.kind = SilicicDome,
     .item = &Form::mnuDome,
     .menuCaption = "Silicic &Lava",
     .runsStatic = false,
     .needsLayers = false,
     .deposit = {"Silicic Lava", {kRed, kBrown}, 2, 0.05f, Pattern::UprightDashes},
     .toggle = &SimState::domeAlt,
     .rows = PanelRows::Location,
     .panelCaption = "Dome Lava Parameters",
     .prompt = "Choose Silicic Lava Parameters",
     .eruptCaption = "Erupt",
     .strength = kNoStrength,
     .box = kNoBox,
     .directedBlast = false,
     .particles = kNoParticles,
     .ok = {Message},
     .message = "Dome (Silicic) Lava Eruption",
     .weakBelow = 0,
     .weakMessage = nullptr,
     .runLabel = "Dome Eruption",
     .young = {{D, P, S, L, Pl}, {0.3f, 0.5f, 0.6f, 0.7f, 2.0f}},
     .old = {{D, P, S, L, Pl}, {0.3f, 0.6f, 0.65f, 0.7f, 2.0f}},
     .staticStandIn = PyroclasticFlow,
     .ventWander = kWanderAfterDomeOrPlinian},
    {.kind = Strombolian,
     .item = &Form::mnuStrom,
     .menuCaption = "&Strombolian",
     .runsStatic = true,
     .needsLayers = false,
     .deposit = {"Strombolian Tephra", {kGreen, kLightGreen}, 2, 1.0f, Pattern::CoarseDots},
     .toggle = &SimState::stromAlt,
     .rows = PanelRows::Tephra,
     .panelCaption = "Strombolian Parameters",
     .prompt = "Choose Strombolian Parameters",
     .eruptCaption = "Erupt",
     .strength = {&SimState::strength, "Strength", "strength", 0, nullptr, "1.00", 0.2f, 2.0f, 0,
                  nullptr},
     .box = {"Diatreme", 0.3f, true, false, "Diatreme Eruption"},
     .directedBlast = false,
     .particles = {0.0f, 50.0f, false, false},
     .ok = {Limit, CapParticles, Message, BoxMessage},
     .message = "Strombolian (Scoria) Eruption",
     .weakBelow = 0,
     .weakMessage = nullptr,
     .runLabel = "Strombolian Eruption",
     .young = {{S, P, L, D, Pl}, {0.3f, 0.4f, 0.7f, 0.85f, 2.0f}},
     .old = {{S, P, L, D, Pl}, {0.3f, 0.4f, 0.5f, 0.8f, 2.0f}},
     .staticStandIn = Strombolian,
     .ventWander = kWanderAfterStromOrLava},
    {.kind = Plinian,
     .item = &Form::mnuPlin,
     .menuCaption = "&Plinian",
     .runsStatic = true,
     .needsLayers = false,
     .deposit = {"Plinian Tephra", {kLightCyan, kLightBlue}, 2, 1.0f, Pattern::FineDots},
     .toggle = &SimState::plinAlt,
     .rows = PanelRows::Tephra,
     .panelCaption = "Plinian Parameters",
     .prompt = "Choose Plinian Parameters",
     .eruptCaption = "Erupt",
     .strength = {&SimState::strength, "Strength", "strength", 0, nullptr, "1.00", 0.2f, 1.0f, 0,
                  nullptr},
     .box = {"Caldera", 0.5f, false, true, "Caldera Plinian Eruption"},
     .directedBlast = false,
     .particles = {0.0f, 50.0f, false, true},
     .ok = {Limit, Message, NoCalderaStage, CapParticles, BoxMessage},
     .message = "Plinian (Pumice) Eruption",
     .weakBelow = 0.5f,
     .weakMessage = "Subplinian Eruption",
     .runLabel = "Plinian Eruption",
     .young = kAfterPlinian,
     .old = kAfterPlinian,
     .staticStandIn = Plinian,
     .ventWander = kWanderAfterDomeOrPlinian},
    {.kind = PyroclasticFlow,
     .item = &Form::mnuPfs,
     .menuCaption = "Pyroclastic &Flow/Surge",
     .runsStatic = true,
     .needsLayers = false,
     .deposit = {"Pyroclastic Surge/Flow", {kLightGrey, kGrey}, 2, 1.0f, Pattern::Flow},
     .toggle = &SimState::pfAlt,
     .rows = PanelRows::Tephra,
     .panelCaption = "Pyroclastic Flow/Surge Parameters",
     .prompt = nullptr,
     .eruptCaption = "Erupt",
     .strength = {&SimState::heimCoef, "Heim Coef.", "Heim coefficient", 0.8f, "0.50", "0.4", 0.05f,
                  0.8f, 0, nullptr},
     .box = {"Caldera", 0.4f, true, true, "Caldera Ignimbrite Eruption"},
     .directedBlast = true,
     .particles = {20.0f, 30.0f, true, true},
     .ok = {Message, Limit, CapParticles, BoxMessage},
     .message = "Pyroclastic Flow/Surge Eruption",
     .weakBelow = 0,
     .weakMessage = nullptr,
     .runLabel = "Pyroclastic Surge/Flow Eruption",
     .young = {{P, S, L, D, Pl}, {0.2f, 0.4f, 0.6f, 0.8f, 2.0f}},
     .old = {{P, S, L, D, Pl}, {0.1f, 0.3f, 0.5f, 0.9f, 2.0f}},
     .staticStandIn = PyroclasticFlow,
     .ventWander = kWanderAfterFlow},
    {.kind = SectorCollapse,
     .item = &Form::mnuCol,
     .menuCaption = "Sector &Collapse",
     .runsStatic = false,
     .needsLayers = true,
     .deposit = {"Avalanche", {kBrightWhite, kBrightWhite}, 1, 1.0f, Pattern::Blocks},
     .toggle = nullptr,
     .rows = PanelRows::Scarps,
     .panelCaption = "Sector Collapse Parameters",
     .prompt = "Choose Sector Collapse Parameters",
     .eruptCaption = "Collapse",
     .strength = {&SimState::heimCoef, "Heim Coef.", "Heim coefficient", 0.4f, "0.30", nullptr, 0,
                  0, 0.5f, "If Heim Coef. too large, avalanche may unrealistic!"},
     .box = kNoBox,
     .directedBlast = false,
     .particles = kNoParticles,
     .ok = {Scarps, Message},
     .message = "Sector Collapse Eruption",
     .weakBelow = 0,
     .weakMessage = nullptr,
     .runLabel = "Sector Collapse",
     .young = kAfterCollapse,
     .old = kAfterCollapse,
     .staticStandIn = SectorCollapse,
     .ventWander = kWanderAfterCollapse},
};

// Lists the rows by index, in step with kRows, so a new kind needs an entry here as well as a
// higher kKindCount. Diatreme Fill is left out: it has no legend entry, though findDeposit knows
// its colour.
constexpr const Deposit* kLegend[] = {&kRows[0].deposit, &kRows[1].deposit, &kRows[2].deposit,
                                      &kRows[3].deposit, &kRows[4].deposit, &kRows[5].deposit,
                                      &kSediments};

}  // namespace

// The span has a fixed length, so a caller's loop bound is known at compile time and nothing is
// copied.
std::span<const KindRow, kKindCount> kindRows() {
  return kRows;
}

const KindRow* findKindRow(EruptionKind kind) {
  // Searched rather than indexed, because the rows stand in menu order and not in the order of the
  // kind codes.
  for (const KindRow& row : kRows)
    if (row.kind == kind) return &row;
  return nullptr;
}

const KindRow& kindRow(EruptionKind kind) {
  const KindRow* row = findKindRow(kind);
  // The caller must pass a kind that has a row. Where None or an unknown code can occur,
  // findKindRow is the one to call, since it answers with null.
  assert(row);
  return *row;
}

const KindRow* checkedKindRow(const Form& f) {
  // The member pointer picks the row's own menu item out of this form. Should more than one be
  // checked, the first in menu order wins.
  for (const KindRow& row : kRows)
    if ((f.*row.item).checked()) return &row;
  return nullptr;
}

// Finds the deposit that uses a colour and never returns null, which lets depositOfColour
// dereference the result without a test. The kinds' rows are searched before the two other
// deposits, so a shared colour would go to the kind. It is constexpr because the palette table
// below calls it at compile time.
constexpr const Deposit* findDeposit(int colour) {
  // Only the first colourCount colours are compared; a deposit with one colour merely repeats it
  // in the second place.
  auto holds = [colour](const Deposit& d) {
    return std::find(d.colours.begin(), d.colours.begin() + d.colourCount, colour) !=
           d.colours.begin() + d.colourCount;
  };
  for (const KindRow& row : kRows)
    if (holds(row.deposit)) return &row.deposit;
  for (const Deposit* d : {&kDiatremeFill, &kSediments})
    if (holds(*d)) return d;
  return &kUnknownDeposit;
}

// The palette's deposits, found once: erosion asks for every column of every cycle.
constexpr std::array<const Deposit*, 16> kDepositOfPalette = [] {
  // Filled by a lambda that is called on the spot, so the table can be constexpr. Each of the 16
  // entries ends up non-null, as findDeposit always names a deposit.
  std::array<const Deposit*, 16> table{};
  for (int colour = 0; colour < 16; ++colour)
    table[static_cast<size_t>(colour)] = findDeposit(colour);
  return table;
}();

const Deposit& depositOfColour(int colour) {
  // The range test has to come before the cast, which would turn a negative colour into a huge
  // index. Colours outside the palette take the slower search and come out as kUnknownDeposit when
  // no deposit has them.
  if (colour >= 0 && colour < 16) return *kDepositOfPalette[static_cast<size_t>(colour)];
  return *findDeposit(colour);
}

std::span<const Deposit* const> legendDeposits() {
  return kLegend;
}

std::vector<int> legendColours() {
  std::vector<int> colours;
  // Taking colourCount entries gives one swatch for a deposit of a single colour. Five deposits
  // with two colours and two with one make 12 entries in all.
  for (const Deposit* d : kLegend)
    colours.insert(colours.end(), d->colours.begin(), d->colours.begin() + d->colourCount);
  return colours;
}

}  // namespace tovan

/*
 * Tests a simulation record against the rules that must hold between phases and returns one line
 * of text for each rule it finds broken. The checks share one Faults collector and run in a fixed
 * order: the counts come first and the layer number is bounded before the ground, finiteness and
 * read-back checks use it as an index. The ground check covers the stored layers, the finiteness
 * check takes the rows and entries above them, and the last check saves and reads back a copy. The
 * record passed in is not changed.
 */
#include "model/invariants.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <utility>

#include "model/sim_state.h"
#include "model/topo_format.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

// The section runs from 1 to kColumns inclusive. The arrays also have a column 0, which does not
// belong to it.
bool inSection(int column) {
  return column >= 1 && column <= kColumns;
}

// The limit itself is allowed, above or below zero; NaN and infinity fail.
bool elevationInRange(float v) {
  return std::isfinite(v) && std::fabs(v) <= kMaxElevation;
}

// Gathers the faults: one line a rule, with how often it breaks and where first.
class Faults {
 public:
  // Tests `ok(i)` for i from `first` to `last`; one line when it fails anywhere.
  void everywhere(int first, int last, const std::function<bool(int)>& ok,
                  const std::function<std::string(int)>& what) {
    // `at` is set at the first failure only, while `count` goes on rising. Failures at 4, 7 and 9
    // give the text for 4 followed by " (and 2 more)". An empty range, such as 1 to 0 when no
    // layer is stored, tests nothing and reports nothing.
    int count = 0, at = 0;
    for (int i = first; i <= last; ++i) {
      if (ok(i)) continue;
      if (count++ == 0) at = i;
    }
    if (count == 0) return;
    // `what` is called only here, after a failure and for one index, so passing values cost no
    // text.
    std::ostringstream line;
    line << what(at);
    if (count > 1) line << " (and " << count - 1 << " more)";
    lines.push_back(line.str());
  }
  // The caller builds `what` before the call even when the rule holds, so its expression must be
  // valid to evaluate in both cases.
  void unless(bool ok, const std::string& what) {
    if (!ok) lines.push_back(what);
  }
  std::vector<std::string> lines;
};

std::string num(float v) {
  return formatSingle(v);
}

// Fronts, rims and spans are set together: all 0 before their process first ran, else all in
// the section.
void setInSection(Faults& faults, std::initializer_list<std::pair<const char*, int16_t>> columns) {
  // Both flags start true and each column can only clear them, so a mixed set clears both. With
  // lavaLeft 0 and lavaRight 12, the 12 clears `unset` and the 0 clears `inside`, and the pair is
  // reported with both values.
  bool unset = true, inside = true;
  std::string names;
  for (const auto& [name, column] : columns) {
    unset = unset && column == 0;
    inside = inside && inSection(column);
    names += std::string(names.empty() ? "" : ", ") + name + " " + std::to_string(column);
  }
  // One line names the whole set, since the fault may lie in how the columns stand together; the
  // wording changes for a set of one.
  faults.unless(unset || inside, names + (columns.size() == 1 ? " lies outside the section"
                                                              : " are not all in the section"));
}

// The vents themselves may hold any column a file or a typed location gives (a vent at 0 km, or
// one read from a file far off the edge): every process takes the vent's column within the
// section. What those processes leave in the record is checked: it must lie in the section.
void checkColumns(Faults& faults, const SimState& st) {
  setInSection(faults, {{"lavaLeft", st.lavaLeft}, {"lavaRight", st.lavaRight}});
  setInSection(faults, {{"caldLeft", st.caldLeft}, {"caldRight", st.caldRight}});
  // A set of its own, so 0 passes whatever the other columns hold, while -3 is reported.
  setInSection(faults, {{"scarpBaseX", st.scarpBaseX}});
  setInSection(faults, {{"collapseRunOut", st.collapse.runOutEnd},
                        {"collapseSpanStart", st.collapse.spanStart},
                        {"collapseSpanEnd", st.collapse.spanEnd}});
  // The two sides form one set: a column on one side with 0 on the other is a fault.
  setInSection(faults, {{"cloudLeftColumn", st.cloud.left.column},
                        {"cloudRightColumn", st.cloud.right.column}});
}

void checkGround(Faults& faults, const SimState& st, int layers) {
  const auto at = [](int x) { return static_cast<size_t>(x); };
  faults.everywhere(
      1, kColumns, [&](int x) { return elevationInRange(st.surface[at(x)]); },
      [&](int x) {
        return "surface[" + std::to_string(x) + "] " + formatSingleExactly(st.surface[at(x)]) +
               " is not a finite elevation within the file's range";
      });
  // The comparison is exact, so a surface recomputed with a different last bit counts as a fault;
  // it has to hold the very value of the layer top. With no layers stored it is held against row
  // 0. A NaN equals nothing, so it is reported here as well as by the range test.
  faults.everywhere(
      1, kColumns, [&](int x) { return st.surface[at(x)] == st.layerTop(x, layers); },
      [&](int x) {
        return "surface[" + std::to_string(x) + "] " + num(st.surface[at(x)]) +
               " is not the top of layer " + std::to_string(layers) + ", " +
               num(st.layerTop(x, layers));
      });
  // Column 0 is not in the section: what lands there came through an index one too low.
  faults.unless(st.surface[0] == 0, "surface[0] holds " + num(st.surface[0]));
  // Row 0 is included because it is the ground when nothing is stored. Each row gets its own line,
  // so a fault in layers 2 and 5 shows as two lines and not as one with a count.
  for (int k = 0; k <= layers; ++k) {
    faults.unless(st.layerTop(0, k) == 0,
                  "layerTop[0][" + std::to_string(k) + "] holds " + num(st.layerTop(0, k)));
    faults.everywhere(
        1, kColumns, [&](int x) { return elevationInRange(st.layerTop(x, k)); },
        [&](int x) {
          return "layerTop[" + std::to_string(x) + "][" + std::to_string(k) + "] " +
                 formatSingleExactly(st.layerTop(x, k)) +
                 " is not a finite elevation within the file's range";
        });
  }
  // Starts at 1; entry 0 and the entries above `layers` need only be finite, which checkFinite
  // tests.
  faults.everywhere(
      1, layers, [&](int k) { return elevationInRange(st.ventElev[at(k)]); },
      [&](int k) {
        return "ventElev[" + std::to_string(k) + "] " + formatSingleExactly(st.ventElev[at(k)]) +
               " is not a finite elevation within the file's range";
      });
}

// Nor is any other real in the record NaN or infinite: the rows above the stored layers, the
// particle table, the scalars.
void checkFinite(Faults& faults, const SimState& st, int layers) {
  // Rows up to `layers` have already passed the stricter range test. Here column 0 is included, as
  // the test that it holds 0 covers stored rows only. When `layers` equals kMaxLayers the loop has
  // nothing to do.
  for (int k = layers + 1; k <= kMaxLayers; ++k)
    faults.everywhere(
        0, kColumns, [&](int x) { return std::isfinite(st.layerTop(x, k)); },
        [&](int x) {
          return "layerTop[" + std::to_string(x) + "][" + std::to_string(k) + "] is " +
                 num(st.layerTop(x, k));
        });
  // `auto` lets one lambda take tables of different types and lengths. `first` skips entries
  // tested elsewhere, and a `first` past the last index tests nothing.
  const auto table = [&](const char* name, const auto& values, int first) {
    faults.everywhere(
        first, static_cast<int>(values.size()) - 1,
        [&](int i) { return std::isfinite(values[static_cast<size_t>(i)]); },
        [&](int i) {
          return std::string(name) + "[" + std::to_string(i) + "] is " +
                 num(values[static_cast<size_t>(i)]);
        });
  };
  // Entry 0 falls between the two other tests of this table, 1 to `layers` in checkGround and
  // `layers` + 1 onward below, so together they cover it without overlap.
  faults.unless(std::isfinite(st.ventElev[0]), "ventElev[0] is " + num(st.ventElev[0]));
  table("ventElev", st.ventElev, layers + 1);
  table("pDir", st.pDir, 0);
  table("pVx", st.pVx, 0);
  table("pVy", st.pVy, 0);
  // Widening to double keeps NaN and infinity as they are, so one list serves. It is written by
  // hand: a real added to the record is tested only once it has a row here.
  const std::pair<const char*, double> scalars[] = {{"maxFlight", st.maxFlight},
                                                    {"gravity", st.gravity},
                                                    {"windSpeed", st.windSpeed},
                                                    {"windDrift", st.windDrift},
                                                    {"tStep", st.tStep},
                                                    {"heimCoef", st.heimCoef},
                                                    {"strength", st.strength},
                                                    {"heimSaved", st.heimSaved},
                                                    {"ventKm", st.ventKm},
                                                    {"speedCal", st.speedCal},
                                                    {"speedFactor", st.speedFactor},
                                                    {"normHeight", st.normHeight},
                                                    {"normWidth", st.normWidth},
                                                    {"tMark", st.tMark},
                                                    {"tPrev", st.tPrev},
                                                    {"columnTop", st.cloud.columnTop},
                                                    {"columnWidth", st.cloud.columnWidth},
                                                    {"cloudCeiling", st.cloud.ceiling},
                                                    {"cloudDrift", st.cloud.drift},
                                                    {"cloudLeftTop", st.cloud.left.top},
                                                    {"cloudLeftWidth", st.cloud.left.width},
                                                    {"cloudLeftDriftSum", st.cloud.left.driftSum},
                                                    {"cloudLeftDotY", st.cloud.left.dotY},
                                                    {"cloudRightTop", st.cloud.right.top},
                                                    {"cloudRightWidth", st.cloud.right.width},
                                                    {"cloudRightDriftSum", st.cloud.right.driftSum},
                                                    {"cloudRightDotY", st.cloud.right.dotY},
                                                    {"collapseSummit", st.collapse.summit},
                                                    {"collapseBaseHeight", st.collapse.baseHeight},
                                                    {"collapseCut", st.collapse.cut},
                                                    {"collapseLaid", st.collapse.laid}};
  for (const auto& [name, value] : scalars)
    faults.unless(std::isfinite(value), std::string(name) + " is " + std::to_string(value));
}

void checkCounts(Faults& faults, const SimState& st) {
  faults.unless(st.curPhase >= 0 && st.curPhase <= kMaxLayers,
                "curPhase " + std::to_string(st.curPhase) + " is not 0 to 100");
  // Covers the whole table, including entries above the current phase, so a stray value is found
  // before a layer comes to use it.
  faults.everywhere(
      0, kMaxLayers,
      [&](int k) {
        const int c = st.layerColor[static_cast<size_t>(k)];
        return c >= 0 && c <= 15;
      },
      [&](int k) {
        return "layerColor[" + std::to_string(k) + "] " +
               std::to_string(st.layerColor[static_cast<size_t>(k)]) + " is not 0 to 15";
      });
  // The kinds index the vent wander and the automatic cycle's tables.
  for (const auto& [name, kind] : {std::pair{"eruptKind", st.eruptKind}, {"lastKind", st.lastKind}})
    faults.unless(kindCode(kind) >= 0 && kindCode(kind) <= 6,
                  std::string(name) + " " + std::to_string(kindCode(kind)) + " is not a kind");
}

// The stored layers saved, read back and saved again: the same text, the same whole numbers.
void checkReadBack(Faults& faults, const SimState& st, int layers) {
  // A copy, held on the heap, so that its curPhase can be lowered without touching the record.
  // With 4 layers stored and a fifth open, curPhase goes from 5 to 4 and the text must read back
  // as 4 layers.
  auto stored = std::make_unique<SimState>(st);
  stored->curPhase = static_cast<int16_t>(layers);
  const std::string text = writeTopo(*stored);
  const TopoParse back = parseTopo(text);
  // `back.state` is dereferenced below, so a failed parse is reported with its position and ends
  // this check.
  if (!back.ok()) {
    faults.unless(false, "the saved layers do not read back: " + back.error.what + " (field " +
                             std::to_string(back.error.field) + ", line " +
                             std::to_string(back.error.line) + ")");
    return;
  }
  const SimState& b = *back.state;
  faults.unless(!back.trailingFields, "the saved layers read back with fields left over");
  faults.unless(b.curPhase == layers && b.ventX == st.ventX,
                "the layer count or ventX reads back changed");
  faults.unless(
      std::ranges::all_of(kColourToggles, [&](auto toggle) { return b.*toggle == st.*toggle; }),
      "a colour toggle reads back changed");
  // Whole numbers must come back exactly, so they are compared directly and the first layer that
  // differs is named.
  faults.everywhere(
      1, layers,
      [&](int k) {
        const auto i = static_cast<size_t>(k);
        return b.ventCol[i] == st.ventCol[i] && b.layerColor[i] == st.layerColor[i];
      },
      [&](int k) { return "layer " + std::to_string(k) + "'s vent or colour reads back changed"; });
  // Reals are compared through the text: a value rounded by the first write is no fault as long as
  // the second write gives the same digits.
  faults.unless(writeTopo(b) == text, "the saved layers read back to a different file");
}

}  // namespace

std::vector<std::string> recordFaults(const SimState& st, int layers) {
  Faults faults;
  checkCounts(faults, st);
  // A bad curPhase is reported by checkCounts but does not stop it, so `layers` needs its own
  // limit. With curPhase 120 and `layers` 110 the second test passes and the third returns before
  // a table is indexed past its end.
  if (layers < 0 || layers > st.curPhase || layers > kMaxLayers) {
    faults.unless(false, std::to_string(layers) + " layers cannot be stored with curPhase " +
                             std::to_string(st.curPhase));
    return faults.lines;
  }
  // These all run whatever the earlier ones found, so one call gives the full list; a single bad
  // value may appear under several rules.
  checkColumns(faults, st);
  checkGround(faults, st, layers);
  checkFinite(faults, st, layers);
  checkReadBack(faults, st, layers);
  return faults.lines;
}

}  // namespace tovan

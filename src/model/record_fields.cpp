/*
 * Gives text access to the record's fields by name: a value can be read out as a string, or a
 * scalar set from one. Both directions walk the same table of names and typed pointers, built for
 * the record at hand, and the pointer's type picks the conversion. Array elements are reached only
 * when reading: the name is first split from its bracketed indices, then tried against the arrays,
 * then against the table. An unknown name or an index out of range yields an empty result or
 * false, never an exception from here.
 */
#include "model/record_fields.h"

#include <charconv>
#include <variant>
#include <vector>

#include "model/sim_state.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

using Scalar = std::variant<int16_t*, EruptionKind*, float*, double*, std::string*>;

// The pointer leads into the record the table was built from, so a Member must not outlive that
// record.
struct Member {
  const char* name;
  Scalar value;
};

// A line here makes a field both readable and settable. The name is what callers must spell, and
// it need not match the member: "collapseRunOut" reaches collapse.runOutEnd. A new field type
// needs an alternative in Scalar and a format overload, and its conversion in setRecordValue must
// suit it.
std::vector<Member> scalars(SimState& s) {
  return {{"curPhase", &s.curPhase},
          {"autoStartPhase", &s.autoStartPhase},
          {"scarpBaseX", &s.scarpBaseX},
          {"firstResetDone", &s.firstResetDone},
          {"pfAlt", &s.pfAlt},
          {"stromAlt", &s.stromAlt},
          {"lavaAlt", &s.lavaAlt},
          {"domeAlt", &s.domeAlt},
          {"plinAlt", &s.plinAlt},
          {"ventX", &s.ventX},
          {"eruptKind", &s.eruptKind},
          {"lastKind", &s.lastKind},
          {"lavaLeft", &s.lavaLeft},
          {"lavaRight", &s.lavaRight},
          {"lavaStep", &s.lavaStep},
          {"nPart", &s.nPart},
          {"caldLeft", &s.caldLeft},
          {"caldRight", &s.caldRight},
          {"burstMax", &s.burstMax},
          {"burstNo", &s.burstNo},
          {"slideDir", &s.slideDir},
          {"caldStage", &s.caldStage},
          {"haltFlag", &s.haltFlag},
          {"stepBusy", &s.stepBusy},
          {"openPending", &s.openPending},
          {"maxFlight", &s.maxFlight},
          {"gravity", &s.gravity},
          {"windSpeed", &s.windSpeed},
          {"windDrift", &s.windDrift},
          {"tStep", &s.tStep},
          {"heimCoef", &s.heimCoef},
          {"strength", &s.strength},
          {"heimSaved", &s.heimSaved},
          {"ventKm", &s.ventKm},
          {"speedCal", &s.speedCal},
          {"speedFactor", &s.speedFactor},
          {"normHeight", &s.normHeight},
          {"normWidth", &s.normWidth},
          {"tMark", &s.tMark},
          {"tPrev", &s.tPrev},
          {"topoPath", &s.topoPath},
          {"eruptStatus", &s.eruptStatus},
          {"wavPath", &s.wavPath},
          {"settingsApp", &s.settingsApp},
          // The ash cloud of the last pyroclastic eruption, in plot rows and columns.
          {"columnTop", &s.cloud.columnTop},
          {"columnWidth", &s.cloud.columnWidth},
          {"cloudCeiling", &s.cloud.ceiling},
          {"cloudDrift", &s.cloud.drift},
          {"cloudLeftTop", &s.cloud.left.top},
          {"cloudLeftWidth", &s.cloud.left.width},
          {"cloudLeftDriftSum", &s.cloud.left.driftSum},
          {"cloudLeftColumn", &s.cloud.left.column},
          {"cloudLeftDotY", &s.cloud.left.dotY},
          {"cloudLeftRestart", &s.cloud.left.restart},
          {"cloudRightTop", &s.cloud.right.top},
          {"cloudRightWidth", &s.cloud.right.width},
          {"cloudRightDriftSum", &s.cloud.right.driftSum},
          {"cloudRightColumn", &s.cloud.right.column},
          {"cloudRightDotY", &s.cloud.right.dotY},
          {"cloudRightRestart", &s.cloud.right.restart},
          // What the last sector collapse found and did.
          {"collapseSummit", &s.collapse.summit},
          {"collapseBaseHeight", &s.collapse.baseHeight},
          {"collapseRunOut", &s.collapse.runOutEnd},
          {"collapseSpanStart", &s.collapse.spanStart},
          {"collapseSpanEnd", &s.collapse.spanEnd},
          {"collapseSweeps", &s.collapse.sweeps},
          {"collapseCut", &s.collapse.cut},
          {"collapseLaid", &s.collapse.laid}};
}

std::string format(int16_t v) {
  return std::to_string(v);
}
// Kinds go out as their number, the form setRecordValue takes them back in.
std::string format(EruptionKind v) {
  return std::to_string(kindCode(v));
}
std::string format(float v) {
  return formatSingle(v);
}
// Seven significant digits, so a double read out and set again may lose its lower digits. At that
// precision the longest result, such as -1.234567e-308, is far shorter than the buffer, so the
// error code needs no test. The exponent mark becomes a capital: 0.00001 gives 1E-05.
std::string format(double v) {
  char buf[40];
  const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7).ptr;
  std::string s(buf, end);
  for (char& c : s) c = c == 'e' ? 'E' : c;
  return s;
}

// Splits "name[a][b]" into the name and up to two indices.
bool parse(std::string_view text, std::string_view& name, std::vector<int>& indices) {
  // For "layerTop[12][3]" the name is "layerTop" and the indices are 12 and 3. The name is a view
  // into the text, valid only as long as the text is.
  const size_t bracket = text.find('[');
  // Without a bracket the position is npos, and substr then takes the whole text.
  name = text.substr(0, bracket);
  if (bracket == std::string_view::npos) return true;
  std::string_view rest = text.substr(bracket);
  while (!rest.empty()) {
    // Anything between or after the brackets fails here, as the x in "pVx[1]x" does.
    if (rest.front() != '[') return false;
    const size_t close = rest.find(']');
    if (close == std::string_view::npos) return false;
    int value = 0;
    const auto digits = rest.substr(1, close - 1);
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the brackets: "[]", "[ 1]" and "[1a]" fail. A minus sign passes, so the
    // range tests of the callers must still refuse negative indices.
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return false;
    indices.push_back(value);
    rest = rest.substr(close + 1);
  }
  // A third index is read like the others and refused only here.
  return indices.size() <= 2;
}

// The element type selects the format overload. The test for a negative index comes before the
// cast to size_t, which would turn -1 into a huge number. An array named without an index gives
// nothing.
template <typename T, size_t N>
std::optional<std::string> element(const std::array<T, N>& a, const std::vector<int>& i) {
  if (i.size() != 1 || i[0] < 0 || static_cast<size_t>(i[0]) >= N) return std::nullopt;
  return format(a[static_cast<size_t>(i[0])]);
}

}  // namespace

std::optional<std::string> recordValue(const SimState& st, std::string_view text) {
  std::string_view name;
  std::vector<int> i;
  if (!parse(text, name, i)) return std::nullopt;
  if (name == "layerTop") {
    // Both bounds are inclusive, unlike those in element: column kColumns and layer kMaxLayers
    // exist.
    if (i.size() != 2 || i[0] < 0 || i[0] > kColumns || i[1] < 0 || i[1] > kMaxLayers)
      return std::nullopt;
    return format(st.layerTop(i[0], i[1]));
  }
  if (name == "surface") return element(st.surface, i);
  if (name == "ventCol") return element(st.ventCol, i);
  if (name == "ventElev") return element(st.ventElev, i);
  if (name == "layerColor") return element(st.layerColor, i);
  if (name == "pDir") return element(st.pDir, i);
  if (name == "pVx") return element(st.pVx, i);
  if (name == "pVy") return element(st.pVy, i);
  if (name == "pLanded") return element(st.pLanded, i);
  if (name == "pCol") return element(st.pCol, i);
  // What is left can only be a scalar, so "gravity[0]" gives nothing rather than the value of
  // gravity.
  if (!i.empty()) return std::nullopt;
  // The table holds pointers to non-const fields because setting shares it; here they are only
  // read through, so the record stays unchanged.
  for (const Member& m : scalars(const_cast<SimState&>(st))) {
    if (name == m.name)
      return std::visit(
          [](auto* p) -> std::string {
            // Text is returned as it stands; format has no overload for strings.
            if constexpr (std::is_same_v<decltype(p), std::string*>)
              return *p;
            else
              return format(*p);
          },
          m.value);
  }
  return std::nullopt;
}

// The name is compared whole, without splitting off indices, so "surface[3]" matches nothing and
// returns false. True means that the name was found and its field assigned.
bool setRecordValue(SimState& st, std::string_view name, std::string_view value) {
  for (const Member& m : scalars(st)) {
    if (name != m.name) continue;
    std::visit(
        [&](auto* p) {
          using T = std::remove_pointer_t<decltype(p)>;
          if constexpr (std::is_same_v<T, std::string>)
            *p = std::string(value);
          else if constexpr (std::is_same_v<T, int16_t>)
            *p = toInt16(fieldNumber(value));
          else if constexpr (std::is_same_v<T, EruptionKind>)
            *p = static_cast<EruptionKind>(toInt16(fieldNumber(value)));
          else
            *p = static_cast<T>(fieldNumber(value));
        },
        m.value);
    return true;
  }
  return false;
}

}  // namespace tovan

// libFuzzer target for the topographic reader. Any text at all: the reader either refuses it with
// a short message, or accepts a record that is in range, that saves, reads back field for field
// and saves again to the same bytes. Any other outcome aborts, and so does any sanitizer report.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/topo_format.h"
#include "platform/numbers.h"

namespace {

using tovan::SimState;

// A refusal names the field and quotes at most 40 characters of it, each shown as at most four
// ("\x7F"): this is far more than the longest message and far less than a swamped box.
constexpr size_t kMaxMessage = 300;

[[noreturn]] void fail(const char* what, int layer = 0, int column = 0) {
  std::fprintf(stderr, "topo_fuzz: %s (layer %d, column %d)\n", what, layer, column);
  std::abort();
}

void check(bool ok, const char* what, int layer = 0, int column = 0) {
  if (!ok) fail(what, layer, column);
}

// The single that the writer's text for `v` reads as, by a conversion of its own.
float asWritten(float v) {
  const std::string text = tovan::formatSingle(v);
  std::string_view digits = text;
  if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
  double d = 0;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), d);
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size())
    fail("the writer wrote a single that is not a number");
  return static_cast<float>(d);
}

// Seven significant digits: half a unit of the seventh digit, plus the single's own rounding.
bool sameToSevenDigits(float read, float written) {
  return std::fabs(read - written) <= std::max(6e-7f * std::fabs(written), 1e-44f);
}

bool inRange(float v) {
  return std::isfinite(v) && std::fabs(v) <= tovan::kMaxElevation;
}

// What parseTopo promises of a record it accepts.
void checkAccepted(const SimState& st) {
  check(st.curPhase >= 0 && st.curPhase <= tovan::kMaxLayers, "layer count out of range");
  for (int16_t t : {st.pfAlt, st.stromAlt, st.lavaAlt, st.domeAlt, st.plinAlt})
    check(t == 0 || t == 1, "a colour toggle is neither 0 nor 1");
  for (int k = 1; k <= st.curPhase; ++k) {
    const size_t i = static_cast<size_t>(k);
    check(st.layerColor[i] >= 0 && st.layerColor[i] <= 15, "colour out of range", k);
    check(inRange(st.ventElev[i]), "vent elevation out of range", k);
    for (int x = 1; x <= tovan::kColumns; ++x)
      check(inRange(st.layerTop(x, k)), "layer top out of range", k, x);
  }
}

// The record read back from the writer's text against the record first read.
void checkReadBack(const SimState& back, const SimState& first) {
  check(back.curPhase == first.curPhase, "layer count changed");
  check(back.ventX == first.ventX, "vent column changed");
  check(back.pfAlt == first.pfAlt && back.stromAlt == first.stromAlt &&
            back.lavaAlt == first.lavaAlt && back.domeAlt == first.domeAlt &&
            back.plinAlt == first.plinAlt,
        "a colour toggle changed");
  const auto same = [](float read, float original) {
    return read == asWritten(original) && sameToSevenDigits(read, original);
  };
  for (int k = 1; k <= first.curPhase; ++k) {
    const size_t i = static_cast<size_t>(k);
    check(back.ventCol[i] == first.ventCol[i], "layer vent column changed", k);
    check(back.layerColor[i] == first.layerColor[i], "colour changed", k);
    check(same(back.ventElev[i], first.ventElev[i]), "vent elevation changed", k);
    for (int x = 1; x <= tovan::kColumns; ++x)
      check(same(back.layerTop(x, k), first.layerTop(x, k)), "layer top changed", k, x);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tovan::TopoParse first = tovan::parseTopo(text);
  if (!first.ok()) {
    const tovan::TopoError& e = first.error;
    check(!e.what.empty(), "a refusal without a message");
    check(e.what.size() <= kMaxMessage, "the message is too long");
    check(e.field >= 1 && e.line >= 1, "a refusal that says nowhere");
    return 0;
  }
  checkAccepted(*first.state);

  const std::string saved = tovan::writeTopo(*first.state);
  const tovan::TopoParse back = tovan::parseTopo(saved);
  if (!back.ok()) {
    std::fprintf(stderr, "topo_fuzz: %s (field %d, line %d)\n", back.error.what.c_str(),
                 back.error.field, back.error.line);
    fail("the saved text is refused");
  }
  check(!back.trailingFields, "the saved text has fields after the last");
  checkReadBack(*back.state, *first.state);
  check(tovan::writeTopo(*back.state) == saved, "saving again gives other bytes");
  return 0;
}

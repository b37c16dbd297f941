#include "model/topo_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <system_error>

#include "platform/numbers.h"

namespace tovan {
namespace {

constexpr int kFullHeader = 2000;  // headers from here on are the full-resolution form
// Vent columns as the file holds them: in full resolution any 16-bit value, in half resolution
// any value that still fits once doubled.
double minVent(int scale) {
  return scale == 1 ? -32768 : -16384;
}
double maxVent(int scale) {
  return scale == 1 ? 32767 : 16383;
}

// --- Reading ------------------------------------------------------------------------------

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool endsField(char c) {
  return c == ',' || isBlank(c) || c == '\r' || c == '\n';
}

// The file as a stream of fields: blanks and line ends before a field are skipped, a field ends
// at a comma, a blank or a line end, and one comma after a field (blanks around it allowed)
// separates it from the next.
class FieldStream {
 public:
  enum class Next { Field, Empty, End };

  explicit FieldStream(std::string_view text) : text_(text) {}

  Next next(std::string_view& field) {
    ++field_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (isBlank(c)) {
        ++pos_;
      } else if (c == '\n' || c == '\r') {
        ++pos_;
        if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        ++line_;
      } else {
        break;
      }
    }
    if (pos_ == text_.size()) {
      fieldLine_ = lastContentLine_;
      return Next::End;
    }
    fieldLine_ = lastContentLine_ = line_;
    if (text_[pos_] == ',') return Next::Empty;
    const size_t start = pos_;
    while (pos_ < text_.size() && !endsField(text_[pos_])) ++pos_;
    field = text_.substr(start, pos_ - start);
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
    return Next::Field;
  }

  int field() const { return field_; }
  int line() const { return fieldLine_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int field_ = 0;
  int line_ = 1;
  int fieldLine_ = 1;
  int lastContentLine_ = 1;
};

// Sign, digits with an optional decimal point (".5" and "5." included), optional exponent with
// digits; nothing else. Rules out "nan", "inf", hex and trailing junk before any conversion.
bool isNumberText(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t expStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == expStart) return false;
  }
  return i == s.size();
}

// from_chars takes no "+" sign.
std::string_view withoutPlus(std::string_view s) {
  return s[0] == '+' ? s.substr(1) : s;
}

// A whole number held in a double, as digits; one beyond any count in exponent form, so that a
// header of 1e300 does not fill the message with 300 digits.
std::string wholeText(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, std::fabs(v) < 1e15 ? "%.0f" : "%.7g", v);
  return buf;
}

bool negativeExponent(std::string_view s) {
  const size_t e = s.find_first_of("eE");
  return e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
}

// A field as a message shows it: at most 40 characters, anything but printable ASCII escaped, so
// that a huge or binary field cannot swamp the message box.
std::string shown(std::string_view f) {
  constexpr size_t kShown = 40;
  std::string out;
  for (size_t i = 0; i < f.size() && i < kShown; ++i) {
    const auto c = static_cast<unsigned char>(f[i]);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  if (f.size() > kShown) out += "...";
  return out;
}

std::string quoted(std::string_view f) {
  return "\"" + shown(f) + "\"";
}

// What a field holds, named for the message.
struct FieldName {
  const char* name;
  int layer = 0;
  int column = 0;           // first column of a top
  bool twoColumns = false;  // a half-resolution top covers two columns

  Text text() const {
    Text s(kTovan, name);
    if (layer > 0)
      s = phrase("Tovan", "%1 of layer %2").arg(std::move(s)).arg(std::to_string(layer));
    if (column > 0) {
      s = twoColumns
              ? phrase("Tovan", "%1 at columns %2 and %3")
                    .arg(std::move(s))
                    .arg(std::to_string(column))
                    .arg(std::to_string(column + 1))
              : phrase("Tovan", "%1 at column %2").arg(std::move(s)).arg(std::to_string(column));
    }
    return s;
  }
};

class TopoReader {
 public:
  explicit TopoReader(std::string_view text) : fields_(text) {}

  const TopoError& error() const { return error_; }
  bool atEnd() {
    std::string_view f;
    return fields_.next(f) == FieldStream::Next::End;
  }

  // An integer field in lo..hi. Integral reals ("3.0", "3E2") count as whole numbers.
  bool integer(const FieldName& what, double lo, double hi, double& out) {
    std::string_view f;
    if (!nextField(what, f)) return false;
    double v = 0;
    const std::string_view digits = withoutPlus(f);
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (r.ec != std::errc()) {
      return fail((negativeExponent(f) ? phrase("Tovan", "%1 %2 is not a whole number")
                                       : phrase("Tovan", "%1 %2 is out of range"))
                      .arg(what.text())
                      .arg(quoted(f)));
    }
    if (v != std::floor(v))
      return fail(phrase("Tovan", "%1 %2 is not a whole number").arg(what.text()).arg(quoted(f)));
    if (v < lo || v > hi) {
      return fail(phrase("Tovan", "%1 is %2, outside %3 to %4")
                      .arg(what.text())
                      .arg(shown(f))
                      .arg(wholeText(lo))
                      .arg(wholeText(hi)));
    }
    out = v;
    return true;
  }

  bool single(const FieldName& what, float& out) {
    std::string_view f;
    if (!nextField(what, f)) return false;
    const std::string_view digits = withoutPlus(f);
    const char* first = digits.data();
    const char* last = first + digits.size();
    float v = 0;
    auto r = std::from_chars(first, last, v);
    if (r.ec == std::errc::result_out_of_range) {
      // Either beyond the largest single, or below the smallest normal one, which still reads.
      double d = 0;
      const auto rd = std::from_chars(first, last, d);
      if (rd.ec == std::errc() && std::fabs(d) < 1.0) {
        v = static_cast<float>(d);
      } else if (rd.ec == std::errc::result_out_of_range && negativeExponent(f)) {
        v = 0;
      } else {
        return fail(phrase("Tovan", "%1 %2 is too large a number").arg(what.text()).arg(quoted(f)));
      }
    } else if (r.ec != std::errc()) {
      return fail(phrase("Tovan", "%1 %2 is not a number").arg(what.text()).arg(quoted(f)));
    }
    out = v;
    return true;
  }

  // A single that is an elevation: refused far outside any section.
  bool elevation(const FieldName& what, float& out) {
    if (!single(what, out)) return false;
    if (std::fabs(out) <= kMaxElevation) return true;
    return fail(phrase("Tovan", "%1 is %2, outside %3 to %4")
                    .arg(what.text())
                    .arg(formatSingleExactly(out))
                    .arg(wholeText(-kMaxElevation))
                    .arg(wholeText(kMaxElevation)));
  }

  bool fail(Text what, TopoError::Kind kind = TopoError::Kind::Damaged) {
    error_ = {kind, what.english(), std::move(what), fields_.field(), fields_.line()};
    return false;
  }

 private:
  bool nextField(const FieldName& what, std::string_view& f) {
    switch (fields_.next(f)) {
      case FieldStream::Next::End:
        if (fields_.field() == 1)
          return fail(phrase("Tovan", "the file holds no numbers"), TopoError::Kind::NoNumbers);
        return fail(phrase("Tovan", "the file ends where the %1 should follow").arg(what.text()),
                    TopoError::Kind::CutShort);
      case FieldStream::Next::Empty:
        return fail(phrase("Tovan", "the %1 is an empty field").arg(what.text()));
      case FieldStream::Next::Field:
        break;
    }
    if (!isNumberText(f))
      return fail(phrase("Tovan", "%1 %2 is not a number").arg(what.text()).arg(quoted(f)));
    return true;
  }

  FieldStream fields_;
  TopoError error_;
};

bool readLayer(TopoReader& in, LayerStack& stack, int k, bool halfResolution) {
  const int scale = halfResolution ? 2 : 1;
  double vent = 0, color = 0;
  if (!in.integer({TOVAN_TEXT("Tovan", "vent column"), k}, minVent(scale), maxVent(scale), vent))
    return false;
  if (!in.elevation({TOVAN_TEXT("Tovan", "vent elevation"), k},
                    stack.ventElev[static_cast<size_t>(k)]))
    return false;
  if (!in.integer({TOVAN_TEXT("Tovan", "colour"), k}, 0, 15, color)) return false;
  stack.ventCol[static_cast<size_t>(k)] = static_cast<int16_t>(vent * scale);
  stack.layerColor[static_cast<size_t>(k)] = static_cast<int16_t>(color);
  for (int x = 1; x <= kColumns; x += scale) {
    float v = 0;
    if (!in.elevation({TOVAN_TEXT("Tovan", "top"), k, x, halfResolution}, v)) return false;
    stack.layerTop(x, k) = v;
    if (halfResolution) stack.layerTop(x + 1, k) = v;
  }
  return true;
}

bool readStack(TopoReader& in, SimState& st) {
  double header = 0, vent = 0;
  // Any whole number reads as a header; the layer count it gives is checked below. (A finite
  // bound would be written out in full in the message, hundreds of digits long.)
  constexpr double kAny = std::numeric_limits<double>::infinity();
  if (!in.integer({TOVAN_TEXT("Tovan", "header")}, -kAny, kAny, header)) return false;
  const bool halfResolution = header < kFullHeader;
  const double layers = halfResolution ? header : header - kFullHeader;
  if (layers < 0 || layers > kMaxLayers) {
    return in.fail(phrase("Tovan", "the header %1 gives %2 layers, outside 0 to %3")
                       .arg(shown(wholeText(header)))
                       .arg(shown(wholeText(layers)))
                       .arg(std::to_string(kMaxLayers)));
  }
  const int scale = halfResolution ? 2 : 1;
  if (!in.integer({TOVAN_TEXT("Tovan", "vent column")}, minVent(scale), maxVent(scale), vent))
    return false;
  st.curPhase = static_cast<int16_t>(layers);
  st.ventX = static_cast<int16_t>(vent * scale);

  // In the order of kColourToggles.
  static constexpr const char* kToggleNames[] = {
      TOVAN_TEXT("Tovan", "pyroclastic flow colour toggle"),
      TOVAN_TEXT("Tovan", "Strombolian colour toggle"),
      TOVAN_TEXT("Tovan", "basaltic lava colour toggle"), TOVAN_TEXT("Tovan", "dome colour toggle"),
      TOVAN_TEXT("Tovan", "Plinian colour toggle")};
  static_assert(std::size(kToggleNames) == kColourToggles.size());
  for (size_t i = 0; i < kColourToggles.size(); ++i) {
    double v = 0;
    if (!in.integer({kToggleNames[i]}, 0, 1, v)) return false;
    st.*kColourToggles[i] = static_cast<int16_t>(v);
  }
  for (int k = 1; k <= st.curPhase; ++k)
    if (!readLayer(in, st, k, halfResolution)) return false;
  return true;
}

}  // namespace

TopoParse parseTopo(std::string_view text) {
  TopoParse result;
  auto st = std::make_unique<SimState>();
  TopoReader in(text);
  if (readStack(in, *st)) {
    result.state = std::move(st);
    result.trailingFields = !in.atEnd();
  } else {
    result.error = in.error();
  }
  return result;
}

std::string writeTopo(const SimState& st) {
  const int layers = std::clamp<int>(st.curPhase, 0, kMaxLayers);
  std::string out;
  out.reserve(32 + static_cast<size_t>(layers) * 641 * 24);
  const auto line = [&out](std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
      if (!first) out += ',';
      out += field;
      first = false;
    }
    out += "\r\n";
  };
  using std::to_string;

  line({to_string(layers + kFullHeader), to_string(st.ventX)});
  std::string toggles;
  for (const auto toggle : kColourToggles)
    toggles += (toggles.empty() ? "" : ",") + to_string(st.*toggle);
  line({toggles});
  for (int k = 1; k <= layers; ++k) {
    const size_t i = static_cast<size_t>(k);
    line({to_string(st.ventCol[i]), formatSingle(st.ventElev[i]), to_string(st.layerColor[i])});
    for (int x = 1; x < kColumns; x += 2)
      line({formatSingle(st.layerTop(x, k)), formatSingle(st.layerTop(x + 1, k))});
  }
  return out;
}

}  // namespace tovan

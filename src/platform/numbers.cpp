#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tovan {

double roundHalfEven(double x) {
  // nearbyint honours the current rounding mode, which the program never changes from
  // round-to-nearest-even.
  return std::nearbyint(x);
}

int16_t toInt16(double x) {
  if (std::isnan(x)) return 0;
  const double r = roundHalfEven(x);
  if (r >= 32767.0) return 32767;
  if (r <= -32768.0) return -32768;
  return static_cast<int16_t>(r);
}

double fieldNumber(std::string_view text) {
  return leadingNumber(text).value_or(0.0);
}

namespace {

// Where a field's leading number lies in its text, and how it reads as a double: the value, or
// the direction it ran out of a double's range (1e400 overflows, 1e-400 underflows).
struct LeadingNumber {
  std::optional<double> value;
  bool overflows = false;
};

LeadingNumber readLeadingNumber(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  // The power of ten of the first significant digit, before the exponent is applied.
  long long magnitude = 0;
  bool significant = false;
  while (i < n && text[i] >= '0' && text[i] <= '9') {
    if (text[i] != '0') significant = true;
    if (significant) ++magnitude;
    ++i, ++digits;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
      if (!significant && text[i] != '0') significant = true;
      if (!significant) --magnitude;
      ++i, ++digits;
    }
  }
  if (digits == 0) return {};
  long long exponent = 0;
  // An exponent counts only when it has digits: "2e" reads as 2.
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool negativeExponent = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
    const size_t expStart = j;
    while (j < n && text[j] >= '0' && text[j] <= '9') {
      if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
      ++j;
    }
    if (j > expStart) i = j;
    if (negativeExponent) exponent = -exponent;
  }
  // from_chars, unlike strtod, ignores the locale: a window front end may have switched it to one
  // with a decimal comma. It takes no "+" sign.
  const char* first = text.data() + start;
  const char* last = text.data() + i;
  bool negative = false;
  if (*first == '+' || *first == '-') negative = *first++ == '-';
  double v = 0.0;
  const auto result = std::from_chars(first, last, v, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range)
    return {std::nullopt, significant && magnitude + exponent > 0};
  if (result.ec != std::errc() || !std::isfinite(v)) return {};
  return {negative ? -v : v, false};
}

}  // namespace

std::optional<double> leadingNumber(std::string_view text) {
  return readLeadingNumber(text).value;
}

bool overflowsSingle(std::string_view text) {
  const LeadingNumber number = readLeadingNumber(text);
  if (number.overflows) return true;
  return number.value && std::isinf(static_cast<float>(*number.value));
}

std::string formatFixed(double value, int decimals) {
  double scale = 1.0;
  for (int d = 0; d < decimals; ++d) scale *= 10.0;
  double scaled = roundHalfEven(value * scale);
  if (scaled == 0.0) scaled = 0.0;  // no "-0.00"
  char buf[400];
  const auto end =
      std::to_chars(buf, buf + sizeof buf, scaled / scale, std::chars_format::fixed, decimals).ptr;
  return std::string(buf, end);
}

namespace {

// Digits as to_chars wrote them, in the file's style: trailing zeros dropped, "E" for the exponent.
std::string inFileStyle(const char* first, const char* last) {
  std::string s(first, last);
  const size_t e = s.find('e');
  std::string mantissa = e == std::string::npos ? s : s.substr(0, e);
  const std::string exponent = e == std::string::npos ? "" : s.substr(e);
  if (mantissa.find('.') != std::string::npos) {
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
  }
  if (mantissa == "-0") mantissa = "0";
  std::string upper = exponent;
  if (!upper.empty()) upper[0] = 'E';
  return mantissa + upper;
}

}  // namespace

std::string formatSingle(float value) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7).ptr;
  return inFileStyle(buf, end);
}

std::string formatSingleExactly(float value) {
  char buf[64];
  return inFileStyle(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

}  // namespace tovan

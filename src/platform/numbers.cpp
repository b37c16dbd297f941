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

std::optional<double> leadingNumber(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  // An exponent counts only when it has digits: "2e" reads as 2.
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    const size_t expStart = j;
    while (j < n && text[j] >= '0' && text[j] <= '9') ++j;
    if (j > expStart) i = j;
  }
  // from_chars, unlike strtod, ignores the locale: a window front end may have switched it to one
  // with a decimal comma. It takes no "+" sign.
  const char* first = text.data() + start;
  const char* last = text.data() + i;
  bool negative = false;
  if (*first == '+' || *first == '-') negative = *first++ == '-';
  double v = 0.0;
  const auto result = std::from_chars(first, last, v, std::chars_format::general);
  if (result.ec != std::errc()) return std::nullopt;
  if (negative) v = -v;
  if (!std::isfinite(v)) return std::nullopt;
  return v;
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

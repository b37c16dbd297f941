// Number reading and formatting shared by every field, file and status text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovan {

// Nearest integer with ties to even (2.5 -> 2, 3.5 -> 4), as every conversion of the model rounds.
double roundHalfEven(double x);

// Real to 16-bit integer: rounds half to even, then saturates at -32768 and 32767, so that no typed
// or read value can overflow an index.
int16_t toInt16(double x);

// A field's number: its longest leading number (optional sign, digits with an optional decimal
// point, optional exponent), leading blanks skipped; 0 when the text does not start with one.
// Never non-finite: a number too large for a double reads as 0.
double fieldNumber(std::string_view text);
// The same number, or nullopt when the text does not start with one.
std::optional<double> leadingNumber(std::string_view text);
// Whether the text starts with a number too large for a single (beyond about 3.4e38), however
// large: 1e300 and 1e400 do, 1e-400 and "abc" do not.
bool overflowsSingle(std::string_view text);

// Fixed-point text with `decimals` places ("0", "0.0", "0.00"), rounding the value half to even.
std::string formatFixed(double value, int decimals);

// A single as the topographic file writes it: 7 significant digits, trailing zeros dropped,
// exponent form ("1.5E+07") only where plain digits would not do.
std::string formatSingle(float value);
// The same style with as many digits as the single needs to read back as itself (10000001, not
// 1E+07): for messages that must show a value as it is.
std::string formatSingleExactly(float value);

}  // namespace tovan

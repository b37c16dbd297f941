/*
 * Checks rounding, parsing and formatting of numbers against exact expected values, with most
 * cases sitting on a tie, a range limit or malformed text.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace tovan {
namespace {

TEST(Numbers, RoundsHalfToEven) {
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(3.5), 4);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(2.51), 3);
}

// Fractions round half to even rather than being cut off, so 1.5 gives 2 but 0.5 gives 0;
// out-of-range values clamp to the nearer limit and NaN becomes 0.
TEST(Numbers, SixteenBitConversionSaturates) {
  EXPECT_EQ(toInt16(640.0), 640);
  EXPECT_EQ(toInt16(0.5), 0);
  EXPECT_EQ(toInt16(1.5), 2);
  EXPECT_EQ(toInt16(1e9), 32767);
  EXPECT_EQ(toInt16(-1e9), -32768);
  EXPECT_EQ(toInt16(std::numeric_limits<double>::quiet_NaN()), 0);
}

// An exponent counts only if digits follow it, so "1e+" reads as 1. Text with no leading number
// gives 0, and so does "1e400", which is too large even for a double.
TEST(Numbers, FieldNumberIsTheLongestLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"12.8", 12.8}, {"  3", 3},   {"-1.5km", -1.5}, {"2.5x", 2.5}, {"1e2", 100},
               {"1e", 1},      {"1e+", 1},   {".5", 0.5},      {"5.", 5},     {"", 0},
               {"abc", 0},     {"-", 0},     {".", 0},         {"+7", 7},     {"nan", 0},
               {"inf", 0},     {"1e400", 0}, {"0.0", 0},       {"3 4", 3},    {"\t2", 2}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(fieldNumber(c.text), c.value) << c.text;
}

// This separates a true zero from the 0 that fieldNumber returns for "1e400". The whole value
// decides, not the exponent alone: 0.00001e400 is 1e395 and overflows, while 0.000e400 is zero.
TEST(Numbers, ANumberTooLargeForASingleIsToldFromOneThatFits) {
  struct Case {
    const char* text;
    bool overflows;
  } cases[] = {{"3.4e38", false},     {"3.5e38", true},
               {"-1e39", true},       {"1e300", true},
               {"1e400", true},       {"-2e999km", true},
               {"0.00001e400", true}, {"1e-400", false},
               {"0.000e400", false},  {"abc", false},
               {"", false},           {"1e", false},
               {"12.8", false},       {"999999999999999999999999999999999999999", true}};
  for (const Case& c : cases) EXPECT_EQ(overflowsSingle(c.text), c.overflows) << c.text;
}

TEST(Numbers, FixedFormats) {
  EXPECT_EQ(formatFixed(2, 2), "2.00");
  EXPECT_EQ(formatFixed(0.4f, 1), "0.4");
  EXPECT_EQ(formatFixed(50, 0), "50");
  EXPECT_EQ(formatFixed(0.125, 2), "0.12");  // half to even on the stored value
  EXPECT_EQ(formatFixed(0.375, 2), "0.38");
  // A negative value that rounds to zero loses its sign; printf would give "-0.00".
  EXPECT_EQ(formatFixed(-0.001, 2), "0.00");
}

TEST(Numbers, SinglesKeepSevenSignificantDigits) {
  EXPECT_EQ(formatSingle(12.8f), "12.8");
  EXPECT_EQ(formatSingle(0.0f), "0");
  EXPECT_EQ(formatSingle(-3.25f), "-3.25");
  EXPECT_EQ(formatSingle(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(formatSingle(123456.7f), "123456.7");
  // 15000000 has eight digits before the point, one more than the seven kept, and comes out in
  // exponent form.
  EXPECT_EQ(formatSingle(1.5e7f), "1.5E+07");
  EXPECT_EQ(formatSingle(0.49f), "0.49");
}

}  // namespace
}  // namespace tovan

/*
 * Checks which texts NumberText turns into a 64-bit integer or a double, and that it gives an
 * empty optional for the rest. Each test is a table of text and expected result, run in one loop.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/content/NumberText.h"

namespace {

TEST(NumberTextTest, IntegersAcceptOnlyWholeNumberText) {
  // The largest and smallest 64-bit values are each paired with the number one step beyond, which
  // must give nothing and not wrap around or stop at the limit.
  struct {
    const char* text;
    std::optional<int64_t> expected;
  } cases[] = {
      {"12", 12},
      {" \t12\n", 12},
      {"+3", 3},
      {"-0", 0},
      {"007", 7},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"- 1", std::nullopt},
      {"1 2", std::nullopt},
      {"12abc", std::nullopt},
      {"12.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"1,000", std::nullopt},
      {"１２", std::nullopt},  // full-width digits
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::ToInteger(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumberTextTest, FractionsAcceptDecimalTextOnly) {
  // Accepted rows use values a double holds exactly, such as 0.25 for 2.5E-1, so they can be
  // compared without a tolerance. Both 1e400 and 1e-400 are refused, so underflow does not become
  // 0.
  struct {
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {"1.5", 1.5},
      {" -0.25 ", -0.25},
      {"+2", 2},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"2.5E-1", 0.25},
      {"1e", std::nullopt},
      {"e5", std::nullopt},
      {".", std::nullopt},
      {"1.2.3", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"-Infinity", std::nullopt},
      {"0x1p3", std::nullopt},
      {"1e400", std::nullopt},
      {"1e-400", std::nullopt},
      {"1,5", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::ToDouble(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace

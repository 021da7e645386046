// The browser build's floating-point to_chars and from_chars (web/compat/ShortestDouble.h),
// held against the desktop's standard library: the content's numbers must read and print the
// same in both builds.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "web/compat/ShortestDouble.h"

namespace {
// The shortest text that reads back as the same double, in fixed or scientific form, whichever is
// shorter: 120000 stays "120000" but 1e5 becomes "1e+05". A failure yields "error", which matches
// no number's text.
std::string StdText(double v) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : "error";
}
}  // namespace

TEST(FloatChars, PrintsWhatTheStandardLibraryPrints) {
  // Picked for edges: signed zero, the switch between fixed and scientific form, the smallest and
  // largest doubles, and 2^53 + 1, which rounds to 2^53.
  for (double v : {0.0, -0.0, 1.0, -1.5, 0.1, 1.0 / 3, 2.0 / 3, 100.0, 1e5, 120000.0, 123456789.0, 1e15, 1e16,
                   1.5e17, 1e21, 1e22, 1e-4, 1e-5, 0.00012, 5e-324, 1.7976931348623157e308, 2.2250738585072014e-308,
                   750.0, 0.5, 1334.25, 9007199254740993.0}) {
    EXPECT_EQ(zk_compat::ShortestDouble(v), StdText(v)) << v;
  }
  // Any double: random bit patterns over the whole range, and decimals of a few digits.
  std::mt19937_64 rng(7);
  // The generator is seeded with a constant, so a failing round comes back on every run.
  for (int i = 0; i < 20000; ++i) {
    uint64_t bits = rng();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    // Skips the decimal check of this round too; infinities are still compared.
    if (std::isnan(v)) continue;
    ASSERT_EQ(zk_compat::ShortestDouble(v), StdText(v)) << bits;
    // Gives 0 to 1999.999 in thousandths: a draw of 750250 becomes 750.25.
    double d = static_cast<double>(rng() % 2000000) / 1000.0;
    ASSERT_EQ(zk_compat::ShortestDouble(d), StdText(d)) << d;
  }
}

TEST(FloatChars, ReadsWhatTheStandardLibraryReads) {
  for (const char* text : {"1", "-2.5", "0.125", ".5", "5.", "1e3", "1E-3", "12abc", "1e", "1e+", "-", "", "+1", " 1",
                           "0x10", "-0x1p3", "inf", "-infinity", "nan", "1e400", "-1e400", "3.14159265358979323846",
                           "750", "1..2"}) {
    const char* end = text + std::strlen(text);
    // from_chars leaves its target alone on failure, so the -7 also proves that ParseDouble writes
    // nothing then.
    double expected = -7, actual = -7;
    auto r = std::from_chars(text, end, expected);
    bool outOfRange = false;
    size_t read = zk_compat::ParseDouble(text, end, actual, &outOfRange);
    const char* stop = read == 0 ? text : text + read;
    // Compares how much was consumed: "12abc" stops after 2 characters, "1e" after 1.
    EXPECT_EQ(stop - text, r.ptr - text) << '"' << text << '"';
    EXPECT_EQ(outOfRange, r.ec == std::errc::result_out_of_range) << text;
    // NaN never equals itself, so it needs its own check.
    if (r.ec == std::errc() && std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(actual)) << text;
    } else {
      EXPECT_EQ(actual, expected) << '"' << text << '"';
    }
  }
}

#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Reads numbers that a document writes as text ("12" for 12). Integers accept only whole-number
// text: optional surrounding white space, an optional sign and decimal digits ("12", " -7 ",
// "+3", "007"). Fractions accept decimal text with an optional fraction and exponent ("1.5",
// ".5", "2.", "1e3"). Hexadecimal, "inf", "nan", thousands separators and anything trailing
// are refused, as is a value beyond the target's range (for fractions: beyond a double's
// range in either direction, so "1e400" and "1e-400" are both refused).
class NumberText {
 public:
  static std::optional<int64_t> ToInteger(std::string_view text);
  static std::optional<double> ToDouble(std::string_view text);
};

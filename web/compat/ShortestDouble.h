#pragma once
// The floating-point conversions behind web/compat/charconv, outside namespace std so that the
// desktop's tests can hold them against its own std::to_chars and std::from_chars.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zk_compat {
// The shortest text that reads back as value: its digits in fixed or scientific notation,
// whichever is shorter (fixed on a tie), as std::to_chars(first, last, value) writes it.
inline std::string ShortestDouble(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  std::string sign = value < 0 ? "-" : "";
  double magnitude = std::fabs(value);
  char sci[64];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, magnitude);
    if (std::strtod(sci, nullptr) == magnitude) break;
  }
  // sci is d[.ddd]e±XX: its digits and exponent give the fixed form too.
  std::string text = sci;
  size_t e = text.find('e');
  int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : "");
  std::string fixed;
  if (exponent >= 0) {
    if (static_cast<int>(digits.size()) <= exponent + 1) {
      // An integer: of the texts of this length that read back the same, the one nearest the
      // value, which is the value itself (every double this large is an integer).
      char whole[400];
      std::snprintf(whole, sizeof whole, "%.0f", magnitude);
      fixed = whole;
    } else {
      fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
  } else {
    fixed = "0." + std::string(-exponent - 1, '0') + digits;
  }
  std::string scientific = text;
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

// What std::from_chars(first, last, value) reads of [first, last): a decimal or "inf"/"nan" with
// an optional '-', no '+', no spaces, no hexadecimal. Returns how many characters were read
// (0: none, value untouched); *outOfRange is set when the number is beyond a double's range.
inline size_t ParseDouble(const char* first, const char* last, double& value, bool* outOfRange) {
  *outOfRange = false;
  const char* p = first;
  if (p != last && *p == '-') ++p;
  bool digitsFirst = p != last && ((*p >= '0' && *p <= '9') || *p == '.');
  bool word = p != last && (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N');
  if (!digitsFirst && !word) return 0;
  // A hexadecimal prefix is not read: "0x1" is the number 0 followed by "x1".
  std::string text(first, last);
  size_t x = text.find_first_of("xX");
  if (x != std::string::npos) text.resize(x);
  errno = 0;
  char* end = nullptr;
  double parsed = std::strtod(text.c_str(), &end);
  size_t read = static_cast<size_t>(end - text.c_str());
  if (read == 0) return 0;
  if (errno == ERANGE) {
    *outOfRange = true;
    return read;
  }
  value = parsed;
  return read;
}
}  // namespace zk_compat

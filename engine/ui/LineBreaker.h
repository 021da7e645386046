#pragma once
#include <functional>
#include <string>
#include <vector>

// Breaks text into lines that fit a width. Japanese rules: a line may break between any
// two CJK characters, never before closing punctuation and small kana (。、」）！？ ...)
// nor after opening brackets (「（ ...); Latin words break at spaces, and a word longer
// than the line is cut. "\n" and "<br>" force a break.
class LineBreaker {
 public:
  using Advance = std::function<float(char32_t)>;

  // maxWidth <= 0 or wrap false: only forced breaks.
  static std::vector<std::string> Break(const std::string& utf8, float maxWidth, const Advance& advance,
                                        bool wrap = true);

  static std::u32string Decode(const std::string& utf8);
  static std::string Encode(const std::u32string& text);
  static bool IsWide(char32_t c);
  static bool NoBreakBefore(char32_t c);
  static bool NoBreakAfter(char32_t c);
};

/*
 * Checks how text is split into lines, using a made-up width function in place of a real font so
 * that expected breaks can be counted by hand.
 */
#include <gtest/gtest.h>

#include "engine/ui/LineBreaker.h"

namespace {

// Every CJK character is 2 wide and every other character 1, so widths are easy to count.
float Width(char32_t c) { return LineBreaker::IsWide(c) ? 2.0f : 1.0f; }

struct Case {
  const char* name;
  const char* text;
  float width;
  std::vector<std::string> lines;
};

// A character that may not start a line pulls its predecessor down with it. In the full stop case
// three kana fill the width of 6, so the third moves to the next line, which then holds 2 + 2 + 2
// = 6.
TEST(LineBreakerTest, JapaneseAndLatinLineBreaking) {
  const Case cases[] = {
      {"CJK breaks anywhere", "あいうえおかきく", 8, {"あいうえ", "おかきく"}},
      {"never before a full stop", "あいう。えお", 6, {"あい", "う。え", "お"}},
      {"never before a closing bracket", "あい」うえ", 4, {"あ", "い」", "うえ"}},
      {"never before a comma", "あいう、え", 6, {"あい", "う、え"}},
      {"never before ！ or ？", "あいう！", 6, {"あい", "う！"}},
      {"never after an opening bracket", "あい「うえ」", 6, {"あい", "「う", "え」"}},
      {"never before a small kana", "あいっう", 4, {"あ", "いっ", "う"}},
      {"Latin words break at spaces", "the quick brown fox", 10, {"the quick", "brown fox"}},
      {"a word longer than the line is cut", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"CJK after a Latin word breaks between them", "abcあい", 4, {"abc", "あい"}},
      {"\\n and <br> force breaks", "あ\nい<br>う", 100, {"あ", "い", "う"}},
      {"an empty line stays", "あ\n\nい", 100, {"あ", "", "い"}},
      {"fits: one line", "あいう", 6, {"あいう"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineBreaker::Break(c.text, c.width, Width), c.lines) << c.name;
  }
}

TEST(LineBreakerTest, WithoutWrapOnlyForcedBreaksApply) {
  EXPECT_EQ(LineBreaker::Break("あいうえお<br>か", 2, Width, false), (std::vector<std::string>{"あいうえお", "か"}));
}

TEST(LineBreakerTest, StrayBytesDoNotLoseTheRestOfTheText) {
  // The byte 0xff never occurs in valid UTF-8. The b is added separately because, as a hex digit,
  // it would otherwise join the \xff escape.
  auto lines = LineBreaker::Break(std::string("a\xff") + "b", 100, Width);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].front(), 'a');
  EXPECT_EQ(lines[0].back(), 'b');
}

}  // namespace

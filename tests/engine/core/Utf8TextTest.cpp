#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf8Text.h"

namespace {

const std::string R = Utf8Text::kReplacement;

// Each invalid piece becomes one U+FFFD: a lead byte with the continuation bytes that still
// fit it, or a single stray byte; valid text, Japanese included, is left as it is.
TEST(Utf8Text, ReplacesEachMaximalInvalidPieceOnce) {
  struct Case {
    const char* name;
    std::string in, out;
    size_t replaced;
  };
  const Case cases[] = {
      {"valid", "事件 No.1 \xF0\x9F\x94\x8D", "事件 No.1 \xF0\x9F\x94\x8D", 0},
      {"stray continuation byte", "a\x80" "b", "a" + R + "b", 1},
      {"sequence cut short by a letter", "\xE4\xBA" "A", R + "A", 1},
      {"sequence cut short by the end", "A\xE4\xBA", "A" + R, 1},
      {"overlong form", "\xC0\xAF", R + R, 2},
      {"overlong three-byte form", "\xE0\x80\xAF", R + R + R, 3},
      {"surrogate", "\xED\xA0\x80", R + R + R, 3},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R, 4},
      {"byte that never starts a sequence", "x\xFFy\xFE", "x" + R + "y" + R, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.in;
    EXPECT_EQ(Utf8Text::ReplaceInvalid(text), c.replaced);
    EXPECT_EQ(text, c.out);
  }
}

}  // namespace

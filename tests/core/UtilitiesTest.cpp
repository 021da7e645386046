/*
 * Checks the JSON text that Utilities::ConvertToJsonString writes for a SaveValue tree: member
 * order, escaping, repair of broken UTF-8, the form meant for embedding in another JSON string,
 * and failure on null. Several tests parse the result again with nlohmann::json, so the text is
 * judged by a second reader as well as by exact comparison.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>
#include <string>

#include "game/core/Utilities.h"

namespace {

// A failed conversion becomes a marker text, so it shows up as a plain mismatch in the comparison.
std::string Json(const SaveValue& v, bool quoteEscapes = false) {
  return Utilities::ConvertToJsonString(v, quoteEscapes).value_or("<failed>");
}

TEST(ConvertToJsonString, MembersKeepInsertionOrderAndSetReplacesInPlace) {
  SaveDictionary d{{"b", 1}, {"a", SaveValue::List{true, false, "x", SaveValue::List{}}}, {"c", SaveDictionary{}}};
  // "b" keeps its first place although it is set again, while the new key "z" goes last.
  d.Set("b", INT64_MIN);
  d.Set("z", -7);
  EXPECT_EQ(Json(d), R"({"b":-9223372036854775808,"a":[true,false,"x",[]],"c":{},"z":-7})");
}

// The game only saves digit-and-comma texts, but any text must come back as it went in:
// quotes, backslashes and control characters are escaped, ordinary text is copied as is.
TEST(ConvertToJsonString, StringsNeedingEscapesAreWrittenAsValidJson) {
  struct Case {
    std::string in, written;
  };
  const Case cases[] = {
      {"0,1,0,0", R"("0,1,0,0")"},
      {"セーブ ok", "\"セーブ ok\""},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"C:\\dir", R"("C:\\dir")"},
      {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
      {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
      {std::string("nul\0x", 5), R"("nul\u0000x")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    // The same text serves as key and value, since both need the same escaping.
    std::string text = Json(SaveDictionary{{c.in, c.in}});
    EXPECT_EQ(text, "{" + c.written + ":" + c.written + "}");
    auto back = nlohmann::json::parse(text);
    EXPECT_EQ(back.begin().key(), c.in);
    EXPECT_EQ(back.begin().value(), c.in);
  }
}

TEST(ConvertToJsonString, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  // Left raw they would make the whole file unreadable for the parser.
  std::string text = Json(SaveValue(std::string("a\xff" "b\xe3\x81")));
  // The stray \xff becomes one U+FFFD, and the cut-off sequence \xe3\x81 becomes two, one for each
  // byte.
  EXPECT_EQ(text, "\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD\"");
  EXPECT_TRUE(nlohmann::json::accept(text));
}

TEST(ConvertToJsonString, QuoteEscapesMakeTextThatFitsInsideAJsonString) {
  SaveDictionary d{{"hint", "0,0"}, {"n", SaveValue::List{1, true}}};
  EXPECT_EQ(Json(d, true), R"({\"hint\":\"0,0\",\"n\":[1,true]})");

  // Wrapping the escaped form in quotes and parsing it must give back exactly the plain form, even
  // when the value itself holds a quote and a backslash.
  SaveDictionary tricky{{"q", "a\"b\\c"}};
  std::string inner = Json(tricky, true);
  auto outer = nlohmann::json::parse("\"" + inner + "\"");
  EXPECT_EQ(outer.get<std::string>(), Json(tricky));
}

TEST(ConvertToJsonString, ANullAnywhereFailsAndSaysWhere) {
  SaveDictionary d{{"game_manager", SaveDictionary{{"level_save_data", SaveValue::List{SaveDictionary{
                                                                         {"hint", nullptr}}}}}}};
  std::string error;
  EXPECT_FALSE(Utilities::ConvertToJsonString(d, false, &error));
  EXPECT_NE(error.find("game_manager.level_save_data[0].hint"), std::string::npos) << error;
  // A null char pointer counts as null too, and the error argument may be left out.
  EXPECT_FALSE(Utilities::ConvertToJsonString(SaveValue(static_cast<const char*>(nullptr)), false));
}

}  // namespace

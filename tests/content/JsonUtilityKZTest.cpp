/*
 * Pins down how JsonUtility_KZ looks up a key in a JSON map, converts the value to the type of the
 * caller's variable and logs what went wrong. Most tests build a small map, open a LogCapture,
 * call GetData and then compare the result, the variable and the log text. A failed lookup writes
 * its cause, then a summary line and a dump of the map, which FailureTail rebuilds for comparison.
 * The remaining tests cover the type names and defaults behind those messages and the layout and
 * size limit of DumpLog.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/content/JsonUtility_KZ.h"
#include "tests/content/LogCapture.h"

namespace {
using json = nlohmann::json;
using Lines = std::vector<std::string>;

// The dump of a one-entry map {key: value}, as GetData writes it after a failure.
Lines FailureTail(const std::string& type, const std::string& key, const std::string& entry) {
  // The two spaces before key= belong to the expected text. The line logged for a caught
  // conversion error has only one there, so the two must not be merged.
  return {"JsonUtility#GetData fail type=" + type + "  key=[" + key + "]", "===== START =========================",
          entry, "====== END ========================"};
}

TEST(JsonUtilityKZTest, TextFromAnIntegerIsATypeMismatch) {
  json data = {{"k", 5}};
  LogCapture log;
  // The variable starts with a value so that the test can see a failed read clear it.
  std::optional<std::string> ret = "stale";
  EXPECT_FALSE(JsonUtility_KZ::GetData(data, "k", ret));
  EXPECT_EQ(ret, std::nullopt);
  // Order matters in this comparison: the mismatch line comes first and the four lines of the tail
  // follow.
  Lines want = {"JsonUtility#GetData not match type. needType=System.String valueType=System.Int64 key=[k]"};
  Lines tail = FailureTail("System.String", "k", "  key[k] = [5] System.Int64");
  want.insert(want.end(), tail.begin(), tail.end());
  EXPECT_EQ(log.Texts(), want);
  // Just one of the five lines is a warning, so the summary and the dump are logged at another
  // level.
  EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST(JsonUtilityKZTest, Int32FromA64BitIntegerIsConverted) {
  // The explicit 64-bit type makes the stored integer wider than the target, so success here means
  // a narrowing conversion and not a plain type match.
  json data = {{"k", int64_t{5}}};
  LogCapture log;
  int32_t ret = -1;
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "k", ret));
  EXPECT_EQ(ret, 5);
  EXPECT_TRUE(log.lines.empty());
}

TEST(JsonUtilityKZTest, NullIsAFailureForAValueTypeAndAValueForOthers) {
  json data = {{"k", nullptr}};
  {
    LogCapture log;
    // Starting at -1 tells a reset to 0 apart from a variable that was left alone.
    int32_t ret = -1;
    EXPECT_FALSE(JsonUtility_KZ::GetData(data, "k", ret));
    EXPECT_EQ(ret, 0);
    Lines want = {"JsonUtility#GetData value is null. needType=System.Int32 key=[k]"};
    Lines tail = FailureTail("System.Int32", "k", "  key[k] = [] null");
    want.insert(want.end(), tail.begin(), tail.end());
    EXPECT_EQ(log.Texts(), want);
  }
  LogCapture log;
  std::optional<std::string> text = "stale";
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "k", text));
  EXPECT_EQ(text, std::nullopt);
  // An optional number can hold the null, so the same value that failed for a plain int32_t is now
  // a success and empties the 3.
  std::optional<int32_t> number = 3;
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "k", number));
  EXPECT_EQ(number, std::nullopt);
  json any = 1;
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "k", any));
  EXPECT_TRUE(any.is_null());
  EXPECT_TRUE(log.lines.empty());
}

TEST(JsonUtilityKZTest, MissingKeyWarnsThenDumpsTheMap) {
  json data = {{"image_url", "http://x/a.png"}};
  LogCapture log;
  std::string ret = "stale";
  EXPECT_FALSE(JsonUtility_KZ::GetData(data, "app_url", ret));
  EXPECT_EQ(ret, "");
  Lines want = {"JsonUtility#GetData not found key=[app_url]"};
  Lines tail = FailureTail("System.String", "app_url", "  key[image_url] = [http://x/a.png] System.String");
  want.insert(want.end(), tail.begin(), tail.end());
  EXPECT_EQ(log.Texts(), want);
}

TEST(JsonUtilityKZTest, OverflowInAConversionIsCaughtAndReported) {
  // 3000000000 fits a 64-bit integer but is above 2147483647, the top of int32_t, so the type is
  // convertible and only the value fails.
  json data = {{"k", 3000000000}};
  LogCapture log;
  int32_t ret = -1;
  EXPECT_FALSE(JsonUtility_KZ::GetData(data, "k", ret));
  EXPECT_EQ(ret, 0);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines[0].first, LogLevel::Warning);
  EXPECT_EQ(log.lines[0].second,
            "JsonUtility#GetData fail type=System.Int32 key=[k] e=System.OverflowException: Value was either too "
            "large or too small for an Int32.");
  // After the line with the exception text comes the same summary that other failures write.
  EXPECT_EQ(log.lines[1].second, "JsonUtility#GetData fail type=System.Int32  key=[k]");
}

TEST(JsonUtilityKZTest, PrimitiveConversions) {
  json data = json::parse(R"({"half":2.5,"odd":3.5,"neg":-2.5,"yes":true,"zero":0,"big":9007199254740993,"f":0.1})");
  LogCapture log;
  int32_t i = 0;
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "half", i));
  EXPECT_EQ(i, 2);  // rounded half to even
  // 3.5 goes up to 4 while 2.5 went down to 2, because each goes to its even neighbour.
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "odd", i));
  EXPECT_EQ(i, 4);
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "neg", i));
  EXPECT_EQ(i, -2);
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "yes", i));
  EXPECT_EQ(i, 1);
  bool b = true;
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "zero", b));
  EXPECT_FALSE(b);
  // This is 2 to the power 53 plus 1, which a double cannot hold; a conversion through one would
  // end in 992.
  int64_t big = 0;
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "big", big));
  EXPECT_EQ(big, 9007199254740993);  // no detour through a double
  float f = 0;
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "f", f));
  // The comparison is exact: the parsed double must narrow to the same float as the literal 0.1f.
  EXPECT_EQ(f, 0.1f);
  uint8_t byte = 0;
  // The stored -2.5 is negative even after rounding to -2, so no unsigned byte can hold it.
  EXPECT_FALSE(JsonUtility_KZ::GetData(data, "neg", byte));
  char16_t c = 0;
  EXPECT_FALSE(JsonUtility_KZ::GetData(data, "yes", c));  // a boolean is no character
  // The failed byte read above has already logged a warning, so the character's message is the
  // last one and not the first.
  EXPECT_EQ(log.Warnings().back(),
            "JsonUtility#GetData fail type=System.Char key=[yes] e=System.InvalidCastException: Invalid cast from "
            "'Boolean' to 'Char'.");
}

TEST(JsonUtilityKZTest, CollectionsAreAssignedOnlyToTheirOwnType) {
  json data = json::parse(R"({"list":[1,"a"],"map":{"x":1},"text":"5"})");
  LogCapture log;
  json::array_t list;
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "list", list));
  EXPECT_EQ(list.size(), 2u);
  json::object_t map;
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "map", map));
  EXPECT_EQ(map.size(), 1u);
  json any;
  EXPECT_TRUE(JsonUtility_KZ::GetData(data, "map", any));
  EXPECT_TRUE(any.is_object());
  // Checked before the failing calls below, this shows that the three matching reads logged
  // nothing, and it makes the next warning the first in the log.
  EXPECT_TRUE(log.lines.empty());
  // A map is not wrapped into a list or emptied into one: the differing collection type alone
  // makes the read fail.
  EXPECT_FALSE(JsonUtility_KZ::GetData(data, "map", list));
  EXPECT_EQ(log.Warnings().front(),
            "JsonUtility#GetData not match type. needType=System.Collections.Generic.List`1[System.Object] "
            "valueType=System.Collections.Generic.Dictionary`2[System.String,System.Object] key=[map]");
  int32_t number = 1;
  EXPECT_FALSE(JsonUtility_KZ::GetData(data, "text", number));  // texts are never parsed as numbers
}

TEST(JsonUtilityKZTest, TypeTagsNamesAndDefaults) {
  EXPECT_EQ(JsonType::Of<int32_t>().FullName(), "System.Int32");
  EXPECT_EQ(JsonType::Of<std::optional<int32_t>>().FullName(), "System.Nullable`1[System.Int32]");
  // An optional text has the same type name as a plain text, whereas an optional number gets a
  // Nullable name of its own.
  EXPECT_EQ(JsonType::Of<std::optional<std::string>>().FullName(), "System.String");
  EXPECT_EQ(JsonType::Of<json>().FullName(), "System.Object");
  EXPECT_TRUE(JsonUtility_KZ::IsNullable(JsonType::Of<std::optional<double>>()));
  // Nullable here means the Nullable wrapper, not whether null is allowed: a text is not nullable,
  // yet its default below is null.
  EXPECT_FALSE(JsonUtility_KZ::IsNullable(JsonType::Of<std::string>()));
  EXPECT_EQ(JsonUtility_KZ::GetDefaultValue(JsonType::Of<int64_t>()), json(0));
  EXPECT_EQ(JsonUtility_KZ::GetDefaultValue(JsonType::Of<bool>()), json(false));
  EXPECT_TRUE(JsonUtility_KZ::GetDefaultValue(JsonType::Of<std::optional<int64_t>>()).is_null());
  EXPECT_TRUE(JsonUtility_KZ::GetDefaultValue(JsonType::Of<std::string>()).is_null());
}

TEST(JsonUtilityKZTest, LookupInSomethingThatIsNotAMapFails) {
  LogCapture log;
  // Looking into a null value is reported as a warning and a false result; no exception reaches
  // the caller. The message leaves the type blank.
  EXPECT_FALSE(JsonUtility_KZ::IsKeyData(json(), "k"));
  EXPECT_EQ(log.Warnings(),
            Lines{"JsonUtility#GetData fail type= key=[k] e=System.NullReferenceException: Object reference not set "
                  "to an instance of an object."});
  std::string ret;
  // A list is not null, but it has no keys, so the lookup fails as well.
  EXPECT_FALSE(JsonUtility_KZ::GetData(json::array({1}), "k", ret));
}

TEST(JsonUtilityKZTest, DumpOfAnEmptyMapIsTheTwoBanners) {
  LogCapture log;
  JsonUtility_KZ::DumpLog(json::object(), "");
  EXPECT_EQ(log.Texts(), (Lines{"===== START =========================", "====== END ========================"}));
}

TEST(JsonUtilityKZTest, DumpDescendsIntoCollectionsWithADeeperIndent) {
  json data = json::parse(R"({"a":[true,1.5,null],"b":{"c":"x"}})");
  LogCapture log;
  // Each level of nesting adds four spaces to the entries and puts their start and end lines two
  // spaces in from the parent. The entry for "a" has two spaces, its start line four and its
  // elements six. List elements are labelled by index and map entries by key[...], and a null
  // prints empty brackets.
  JsonUtility_KZ::DumpLog(data, "");
  Lines want = {
      "===== START =========================",
      "  key[a] = [System.Collections.Generic.List`1[System.Object]] System.Collections.Generic.List`1[System.Object]",
      "    ----- start -------------------------",
      "      0 = [True] System.Boolean",
      "      1 = [1.5] System.Double",
      "      2 = [] null",
      "    ----- end -------------------------",
      "  key[b] = [System.Collections.Generic.Dictionary`2[System.String,System.Object]] "
      "System.Collections.Generic.Dictionary`2[System.String,System.Object]",
      "    ----- start -------------------------",
      "      key[c] = [x] System.String",
      "    ----- end -------------------------",
      "====== END ========================",
  };
  EXPECT_EQ(log.Texts(), want);
}

TEST(JsonUtilityKZTest, DumpStopsAfterItsEntryLimitAtAnyNesting) {
  // A wide list, and the same list at the bottom of sixty levels of lists.
  json wide = json::array();
  // 1500 entries are well over the limit of 1000. The elements are empty lists, so collections
  // count as entries too, even with nothing in them.
  for (int i = 0; i < 1500; ++i) wide.push_back(json::array());
  json deep = wide;
  // Each wrapping adds a list with a single element. The sixty outer entries use up part of the
  // limit, so a count kept per list would let too many lines through.
  for (int i = 0; i < 60; ++i) deep = json::array({deep});
  for (const json& data : {wide, deep}) {
    LogCapture log;
    JsonUtility_KZ::DumpLog(data, "");
    Lines texts = log.Texts();
    size_t entries = 0;
    // Only entry lines contain " = [", so banners, start and end lines and the closing notice add
    // 0.
    for (const std::string& line : texts) entries += line.find(" = [") != std::string::npos;
    EXPECT_EQ(entries, JsonUtility_KZ::MAX_DUMP_ENTRIES);
    ASSERT_GE(texts.size(), 2u);
    // The notice comes just before the end banner, so a shortened dump is still closed. The number
    // is written out here, while the count above uses the constant.
    EXPECT_EQ(texts[texts.size() - 2], "  ... the rest is not shown (a dump shows at most 1000 entries)");
    EXPECT_EQ(texts.back(), "====== END ========================");
  }
}

}  // namespace

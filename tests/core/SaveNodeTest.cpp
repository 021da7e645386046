/*
 * Checks how SaveNode's getters read members out of parsed JSON. One object holds a member of each
 * kind, and a table gives the int, bool and string answer expected for every key, so each member
 * is read three ways, mismatched kinds included.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "game/core/SaveNode.h"

namespace {

// A hand-edited or damaged file must read as defaults, never throw.
TEST(SaveNode, MembersReadAsAskedOrAsDefaults) {
  auto node = nlohmann::json::parse(R"({
    "int": 7, "neg": -3, "big": 99999999999, "huge": 18446744073709551615, "float": 2.9,
    "t": true, "f": false, "digits": "42", "word": "x1", "text": "0,1,0,0",
    "list": [1, 2], "obj": {}, "null": null })");
  struct Case {
    const char* key;
    int asInt;
    bool asBool;
    const char* asString;
  };
  // Integers too large for int stop at 2147483647 and 2.9 is cut to 2. Text gives a number when it
  // is one ("42") and otherwise 0, but never reads as true.
  const Case cases[] = {
      {"int", 7, true, "7"},
      {"neg", -3, true, "-3"},
      {"big", 2147483647, true, "99999999999"},
      {"huge", 2147483647, true, "18446744073709551615"},
      {"float", 2, true, "2.9"},
      {"t", 1, true, "true"},
      {"f", 0, false, "false"},
      {"digits", 42, false, "42"},
      {"word", 0, false, "x1"},
      {"text", 0, false, "0,1,0,0"},
      {"list", 0, false, ""},
      {"obj", 0, false, ""},
      {"null", 0, false, ""},
      {"absent", 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(SaveNode::GetInt(node, c.key), c.asInt);
    EXPECT_EQ(SaveNode::GetBool(node, c.key), c.asBool);
    EXPECT_EQ(SaveNode::GetString(node, c.key), c.asString);
  }
  EXPECT_EQ(SaveNode::GetArray(node, "list").size(), 2u);
  EXPECT_TRUE(SaveNode::GetArray(node, "obj").empty());
  EXPECT_TRUE(SaveNode::GetArray(node, "absent").is_array());
  // A node that is not an object also gives the default.
  EXPECT_EQ(SaveNode::GetInt(nlohmann::json::array({1}), "int"), 0);
}

}  // namespace

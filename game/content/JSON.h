#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The entry to the JSON tree reader, used by the save store to read the save file. Gives the
// root node, or no node when the text is empty, not JSON, or nested beyond BoundedJson's
// limit; what to do then is the caller's decision, so nothing is logged here.
class JSON {
 public:
  static std::optional<nlohmann::json> Parse(std::string_view aJSON);
  // The same, with the reason for no node written to error.
  static std::optional<nlohmann::json> Parse(std::string_view aJSON, std::string& error);
};

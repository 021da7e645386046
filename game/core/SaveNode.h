#pragma once
#include <nlohmann/json.hpp>

#include <string>

// Readers of a loaded save entry (the JSON object SaveManager hands out). A member is
// taken as a whole number, boolean, string or array; a member that is absent, or of a
// kind that cannot be read as asked, reads as 0, false, "" or an empty array, so a
// damaged file yields defaults instead of errors.
class SaveNode {
 public:
  // Numbers are truncated and clamped to the 32-bit range; a boolean reads as 0 or 1; a
  // string reads as the whole number it spells, else 0.
  static int GetInt(const nlohmann::json& node, const std::string& key);
  // A number reads as true when it is not 0; the strings "true" and "false" as such.
  static bool GetBool(const nlohmann::json& node, const std::string& key);
  // Numbers and booleans read as their JSON text.
  static std::string GetString(const nlohmann::json& node, const std::string& key);
  static const nlohmann::json& GetArray(const nlohmann::json& node, const std::string& key);
  static bool Has(const nlohmann::json& node, const std::string& key);
};

#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Built-in text resources (settings records, scene files, the questionnaire) by path
// under the assets root: forward slashes, no extension. A path from anywhere may be
// passed: only names of letters, digits, '_', '-', '.' in non-empty segments, never
// "..", absolute or with a backslash, are looked up, so nothing outside assets/ is read.
class TextAssets {
 public:
  static void SetRoot(const std::string& root);
  static const std::string& Root();

  static bool IsSafePath(const std::string& path);
  // The file for a resource path with the given extension (".json"), or nothing.
  static std::optional<std::string> FileFor(const std::string& path, const std::string& extension);
  // Parsed JSON; nothing (and a log line) when missing or malformed (Resources::LoadJson).
  static std::optional<nlohmann::json> LoadJson(const std::string& path);
};

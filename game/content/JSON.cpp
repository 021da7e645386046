/*
 * Wraps the depth-limited parser so that its read errors become an empty result plus a reason.
 */
#include "game/content/JSON.h"

#include "engine/core/BoundedJson.h"
#include "engine/core/JsonReadError.h"

std::optional<nlohmann::json> JSON::Parse(std::string_view aJSON) {
  std::string ignored;
  return Parse(aJSON, ignored);
}

std::optional<nlohmann::json> JSON::Parse(std::string_view aJSON, std::string& error) {
  // Tested first so blank text is reported as empty, not as a syntax error.
  if (BoundedJson::IsBlank(aJSON)) {
    error = "empty text";
    return std::nullopt;
  }
  try {
    return BoundedJson::Parse(aJSON);
  } catch (const JsonReadError& e) {
    error = e.what();
    return std::nullopt;
  }
}

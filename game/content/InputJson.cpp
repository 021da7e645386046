/*
 * Reads the questionnaire text into a list of questions, going through the non-throwing JSON entry
 * so that bad text ends in a warning and no value.
 */
#include "game/content/InputJson.h"

#include <string>

#include "engine/core/Log.h"
#include "game/content/JSON.h"

namespace {
using json = nlohmann::json;

std::string TextMember(const json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null() || it->is_object() || it->is_array()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

std::optional<InputJson> InputJson::FromJson(std::string_view text) {
  std::string error;
  std::optional<json> root = JSON::Parse(text, error);
  if (!root || !root->is_object()) {
    // The parser fills error only when it gives no root; a root of another kind is named by its
    // JSON type instead.
    Log::Warning("InputJson: questionnaire text is not a JSON object (" + (root ? root->type_name() : error) + ")");
    return std::nullopt;
  }
  InputJson result;
  auto list = root->find("data");
  // An object without a "data" list still counts as read, so callers can receive an empty list.
  if (list == root->end() || !list->is_array()) return result;
  size_t skipped = 0;
  for (const json& entry : *list) {
    if (!entry.is_object()) {
      ++skipped;
      continue;
    }
    result.data.push_back({TextMember(entry, "mes"), TextMember(entry, "yes"), TextMember(entry, "no")});
  }
  if (skipped > 0) Log::Warning("InputJson: skipped " + std::to_string(skipped) + " entries that are not objects");
  return result;
}

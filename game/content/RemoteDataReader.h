#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "game/content/RemoteData.h"

// Maps the stage content document onto the model. A property takes the member of its exact
// name, failing that the first member (in byte order) whose name equals it without regard to
// ASCII letter case; other members are ignored and absent ones leave the defaults.
// Conversions: integers accept JSON integers, whole-valued JSON numbers (3.0, 1e3) and
// whole-number text (NumberText), within the property's 32- or 64-bit range; fractions accept
// any JSON number or number text within range; a text property takes a text as is and a
// number or boolean as its JSON text ("5", "1.5", "true"). Null leaves a text empty and an
// object or list absent. Anything else (null or a boolean for a number, a list for a text, a
// null case in a list...) rejects the whole document. The content manager is the caller.
class RemoteDataReader {
 public:
  // Null when the text holds no document: empty, only white space, or the JSON literal null.
  // Throws JsonReadError when it is not JSON, nests too deeply or a value does not fit.
  // The cases are read into the model while the text is parsed, one at a time, so that no
  // tree of the whole document is built beside the text and the model.
  static std::unique_ptr<RemoteData> Parse(std::string_view text);

  // The same mapping from a tree parsed elsewhere (null gives null).
  static std::unique_ptr<RemoteData> FromTree(const nlohmann::json& root);
};

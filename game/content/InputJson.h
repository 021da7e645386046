#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "game/content/QandAJson.h"

// The questionnaire text asset: a list of questions, one picked at random for each question
// the questionnaire dialog shows. Read field by name on every opening of the dialog.
struct InputJson {
  std::vector<QandAJson> data;

  // Reads {"data":[{"mes":..,"yes":..,"no":..},..]}: members by their exact names; missing
  // members, null and values of another kind leave the field empty (numbers and booleans are
  // taken as their JSON text), entries that are not objects are skipped. No value when the text
  // is not a JSON object; a warning says why.
  static std::optional<InputJson> FromJson(std::string_view text);
};

#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ui/SoundInfo.h"

// Reads the sound table, the rows of the sound manager, from a JSON resource
// (assets/sound/SoundTable.json) and loads each row's clip. A member that is missing or
// of the wrong kind keeps the row's default with a log line; a row that is not an
// object is skipped. Music rows load their clip as a stream (decoded while it plays). The resource describes its format in its "about" member.
class SoundTable {
 public:
  static constexpr const char* kResource = "sound/SoundTable";

  static std::vector<SoundInfo> Load(const std::string& resource = kResource);
  static std::vector<SoundInfo> FromJson(const nlohmann::json& table, const std::string& origin);

 private:
  static SoundInfo Row(const nlohmann::json& row, const std::string& where);
};

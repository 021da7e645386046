/*
 * Turns a JSON document into the rows the sound manager plays from. Load reads the resource and
 * hands the parsed document to FromJson, which walks the "soundInfos" list and has Row build one
 * SoundInfo per object. Faults are logged and narrowed to the smallest unit: an unreadable
 * document or missing list gives an empty table, a bad row is dropped, a bad member keeps its
 * default.
 */
#include "game/ui/SoundTable.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/resources/TextAssets.h"

std::vector<SoundInfo> SoundTable::Load(const std::string& resource) {
  auto table = TextAssets::LoadJson(resource);
  if (!table) {
    Log::Error("[SoundManager] The sound table " + resource + " cannot be read; no sound will play");
    return {};
  }
  return FromJson(*table, resource);
}

std::vector<SoundInfo> SoundTable::FromJson(const nlohmann::json& table, const std::string& origin) {
  std::vector<SoundInfo> rows;
  const nlohmann::json* list = table.is_object() && table.contains("soundInfos") ? &table["soundInfos"] : nullptr;
  if (!list || !list->is_array()) {
    Log::Error("[SoundManager] The sound table " + origin + " has no \"soundInfos\" list; no sound will play");
    return rows;
  }
  // The index counts from 0 and includes skipped rows, so "row 2" in a log line is the third entry
  // of the JSON list.
  for (size_t i = 0; i < list->size(); ++i) {
    std::string where = origin + " row " + std::to_string(i);
    if (!(*list)[i].is_object()) {
      Log::Warning("[SoundManager] " + where + " is not an object; skipped");
      continue;
    }
    rows.push_back(Row((*list)[i], where));
  }
  return rows;
}

namespace {
// The member's value when it has the expected kind; otherwise a log line and nothing.
template <class Check>
const nlohmann::json* Member(const nlohmann::json& row, const char* name, const std::string& where, Check is,
                             const char* kind) {
  // An absent member returns null without a log line; only a wrong kind is reported. The pointer
  // refers into the row, so it is valid only while that JSON lives.
  auto it = row.find(name);
  if (it == row.end()) return nullptr;
  if (is(*it)) return &*it;
  Log::Warning("[SoundManager] " + where + ": \"" + name + "\" is not " + kind + "; the default is kept");
  return nullptr;
}
}  // namespace

SoundInfo SoundTable::Row(const nlohmann::json& row, const std::string& where) {
  SoundInfo info;
  auto isString = [](const nlohmann::json& j) { return j.is_string(); };
  if (auto* v = Member(row, "id", where, isString, "a string")) info.id = v->get<std::string>();
  if (auto* v = Member(row, "type", where, [](const nlohmann::json& j) {
        return j == "SoundEffect" || j == "Music" || j == 0 || j == 1;
      }, "\"SoundEffect\", \"Music\", 0 or 1"))
    info.type = (*v == "Music" || *v == 1) ? SoundType::Music : SoundType::SoundEffect;
  if (auto* v = Member(row, "playAndLoopOnStart", where, [](const nlohmann::json& j) { return j.is_boolean(); },
                       "true or false"))
    info.playAndLoopOnStart = v->get<bool>();
  // Out-of-range volumes are clamped silently: 1.5 becomes 1, -0.2 becomes 0.
  if (auto* v = Member(row, "clipVolume", where, [](const nlohmann::json& j) { return j.is_number(); }, "a number"))
    info.clipVolume = std::clamp(v->get<float>(), 0.0f, 1.0f);
  // Must stay after the "type" member is read, because info.type decides whether the clip is
  // loaded as a stream.
  if (auto* v = Member(row, "audioClip", where, isString, "a resource path"))
    info.audioClip = AudioClip::Load(v->get<std::string>(), info.type == SoundType::Music);  // music streams
  return info;
}

#include "engine/platform/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>

#include "engine/core/BoundedJson.h"
#include "engine/core/JsonReadError.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/SafeFile.h"

namespace {

struct PrefsState {
  bool loaded = false;
  bool dirty = false;
  std::string path;  // the file the values were read from and are written to
  std::map<std::string, int> values;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// A damaged or foreign file loses only what cannot be read: the store starts from the
// values that are whole numbers and says what it dropped.
void Load(PrefsState& s) {
  s.loaded = true;
  s.values.clear();
  const std::string path = PlayerPrefs::FilePath();
  s.path = path;
  if (!SafeFile::Exists(path)) return;
  std::string text, error;
  if (!SafeFile::ReadAll(path, text, &error)) {
    Log::Error("Preferences not read: " + error);
    return;
  }
  nlohmann::json root;
  try {
    root = BoundedJson::Parse(text);
  } catch (const JsonReadError& e) {
    Log::Error("Preferences file " + path + " is not usable JSON (" + e.what() + "); starting empty.");
    return;
  }
  if (!root.is_object()) {
    Log::Error("Preferences file " + path + " is not a JSON object; starting empty.");
    return;
  }
  for (auto& [key, value] : root.items()) {
    if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
        value <= std::numeric_limits<int>::max()) {
      s.values[key] = value.get<int>();
    } else {
      Log::Warning("Preferences: ignored the value of \"" + key + "\" (not a 32-bit whole number).");
    }
  }
}

// The values belong to the data directory they were read from. When the directory has
// changed since (a new run in the same process), what is pending goes to its own file
// and the new directory's values are read.
PrefsState& Loaded() {
  PrefsState& s = State();
  if (s.loaded && s.path != PlayerPrefs::FilePath()) {
    PlayerPrefs::Save();
    s.loaded = false;
  }
  if (!s.loaded) Load(s);
  return s;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  PrefsState& s = Loaded();
  auto it = s.values.find(key);
  return it == s.values.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  PrefsState& s = Loaded();
  auto it = s.values.find(key);
  // Storing an equal value leaves the state clean and spares a write. A new key is stored even
  // when its value is 0, the usual default.
  if (it != s.values.end() && it->second == value) return;
  s.values[key] = value;
  s.dirty = true;
}

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
  PrefsState& s = Loaded();
  if (s.values.erase(key)) s.dirty = true;
}

bool PlayerPrefs::Save() {
  PrefsState& s = State();
  if (!s.loaded || !s.dirty) return true;
  nlohmann::json root = nlohmann::json::object();
  for (auto& [key, value] : s.values) root[key] = value;
  // Keys come from game code; replacing invalid UTF-8 keeps the file readable.
  std::string text = root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  SafeFile::Result r = SafeFile::WriteAtomically(s.path, text);
  if (!r.ok) {
    Log::Error("Preferences not written (previous file kept): " + r.error);
    return false;
  }
  if (!r.warning.empty()) Log::Warning("Preferences written, but " + r.warning);
  s.dirty = false;
  return true;
}

std::string PlayerPrefs::FilePath() { return DataDirectory::Path() + "/" + kFileName; }

void PlayerPrefs::Unload() {
  PrefsState& s = State();
  s.loaded = false;
  s.dirty = false;
  s.values.clear();
}

#include "game/core/SaveManager.h"

#include <algorithm>

#include "engine/platform/DataDirectory.h"
#include "engine/platform/SafeFile.h"
#include "game/core/Utilities.h"

namespace {

constexpr const char* kSaveFileName = "/save.json";
constexpr const char* kBackupFileName = "/save_backup.json";

// The depth of the deepest array or object in `text`, counted outside strings. Run
// before parsing so that no later recursive step (printing, destruction) meets a
// hostile nesting depth.
int NestingDepth(const std::string& text, int stopAt) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
      if (deepest > stopAt) return deepest;
    } else if (c == '}' || c == ']') --depth;
  }
  return deepest;
}

}  // namespace

ISaveable::~ISaveable() { SaveManager::Forget(this); }

void SaveManager::Register(ISaveable* saveable) {
  if (!saveable) {
    Log::Error("SaveManager.Register: no object given.");
    return;
  }
  saveables.push_back(saveable);
}

void SaveManager::Forget(const ISaveable* saveable) {
  SaveManager* m = InstanceOrNull();
  if (!m) return;
  auto& list = m->saveables;
  list.erase(std::remove(list.begin(), list.end(), saveable), list.end());
}

const nlohmann::json* SaveManager::LoadSave(const ISaveable* saveable) {
  if (!saveable) return nullptr;
  return LoadSave(saveable->SaveId());
}

const nlohmann::json* SaveManager::LoadSave(const std::string& saveId) {
  if (!loadedSave && !ReadSaveFile()) return nullptr;
  if (!loadedSave->is_object()) return nullptr;
  auto it = loadedSave->find(saveId);
  if (it == loadedSave->end()) return nullptr;
  if (!it->is_object()) {
    // Readers expect an object; anything else is treated as no entry at all.
    Log::Warning("Save file: the entry \"" + saveId + "\" is not a JSON object; ignored.");
    return nullptr;
  }
  return &*it;
}

std::string SaveManager::SaveFilePath() { return DataDirectory::Path() + kSaveFileName; }
std::string SaveManager::SaveBackupFilePath() { return DataDirectory::Path() + kBackupFileName; }

void SaveManager::Start() {
  Log::Info("Save file path: " + SaveFilePath());
  Log::Info("Save Backup file path: " + SaveBackupFilePath());
}

void SaveManager::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void SaveManager::OnApplicationQuit() { Save(); }

bool SaveManager::Save() {
  SaveDictionary root;
  for (ISaveable* s : saveables) {
    std::string id = s->SaveId();
    if (root.Contains(id)) {
      Log::Error("Save failed: two registered objects share the save id \"" + id + "\"; no file written.");
      return false;
    }
    root.Set(id, s->Save());
  }
  const std::string path = SaveFilePath();
  Log::Info("Save file path: " + path);

  std::string error;
  std::optional<std::string> text = Utilities::ConvertToJsonString(SaveValue(std::move(root)), false, &error);
  if (!text) {
    Log::Error("Save failed: " + error + "; no file written.");
    return false;
  }
  SafeFile::Result main = SafeFile::WriteAtomically(path, *text);
  if (!main.ok) {
    Log::Error("Save file not written (previous file kept, backup not written): " + main.error);
    return false;
  }
  if (!main.warning.empty()) Log::Warning("Save file written, but " + main.warning);

  const std::string backup = SaveBackupFilePath();
  SafeFile::Result second = SafeFile::WriteAtomically(backup, *text);
  if (!second.ok) {
    Log::Error("Save backup file not written (previous backup kept): " + second.error);
    return false;
  }
  if (!second.warning.empty()) Log::Warning("Save backup file written, but " + second.warning);
  return true;
}

SaveManager::FileState SaveManager::ParseFile(const std::string& path, nlohmann::json& out, std::string& why) {
  if (!SafeFile::Exists(path)) {
    why = "no file";
    return FileState::Missing;
  }
  std::string text;
  if (!SafeFile::ReadAll(path, text, &why)) return FileState::Unusable;
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
    why = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return FileState::Unusable;
  }
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    why = "not valid JSON";
    return FileState::Unusable;
  }
  if (!parsed.is_object()) {
    why = "not a JSON object";
    return FileState::Unusable;
  }
  out = std::move(parsed);
  return FileState::Parsed;
}

bool SaveManager::ReadSaveFile() {
  loadedSave.reset();
  const std::string mainPath = SaveFilePath();
  nlohmann::json parsed;
  std::string why;
  std::string used = mainPath;
  FileState mainState = ParseFile(mainPath, parsed, why);
  if (mainState != FileState::Parsed) {
    const std::string backupPath = SaveBackupFilePath();
    std::string backupWhy;
    FileState backupState = ParseFile(backupPath, parsed, backupWhy);
    if (backupState != FileState::Parsed) {
      // No usable file: the callers build their defaults; the next load tries again.
      if (mainState == FileState::Missing && backupState == FileState::Missing)
        Log::Info("No save file at " + mainPath);
      else
        Log::Error("Save file not read: " + mainPath + ": " + why + "; backup " + backupPath + ": " + backupWhy);
      return false;
    }
    Log::Warning("Save file " + mainPath + " not usable (" + why + "); read the backup " + backupPath);
    used = backupPath;
  }
  Log::Info("Save file read from " + used + ": " + parsed.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  loadedSave = std::make_unique<nlohmann::json>(std::move(parsed));
  return true;
}

#include "game/core/SaveManager.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/platform/DataDirectory.h"
#include "engine/platform/SafeFile.h"
#include "game/content/JSON.h"
#include "game/core/Utilities.h"

namespace {

constexpr const char* kSaveFileName = "/save.json";
constexpr const char* kBackupFileName = "/save_backup.json";
// The read save is logged; a very large one only in part.
constexpr size_t kLoggedChars = 4000;

// Gives the entry only when both the tree and the entry are JSON objects. A null tree, which is
// what a backup that could not be parsed looks like, simply yields null.
const nlohmann::json* EntryOf(const nlohmann::json* tree, const std::string& saveId) {
  if (!tree || !tree->is_object()) return nullptr;
  auto it = tree->find(saveId);
  if (it == tree->end() || !it->is_object()) return nullptr;
  return &*it;
}

// An entry as read, as a value the save writer writes. Fails (naming the place) for what
// the writer has no form for: null and fractional numbers.
std::optional<SaveValue> AsSaveValue(const nlohmann::json& node, const std::string& where, std::string& error) {
  // Recurses depth first and extends the place on the way down: the third element of list "b" in
  // entry "a" is reported as a.b[2]. The first failure unwinds through the callers, so no partial
  // value comes out.
  switch (node.type()) {
    case nlohmann::json::value_t::object: {
      SaveDictionary dict;
      for (auto& [key, member] : node.items()) {
        std::optional<SaveValue> v = AsSaveValue(member, where + "." + key, error);
        if (!v) return std::nullopt;
        dict.Set(key, std::move(*v));
      }
      return SaveValue(std::move(dict));
    }
    case nlohmann::json::value_t::array: {
      SaveValue::List list;
      for (size_t i = 0; i < node.size(); ++i) {
        std::optional<SaveValue> v = AsSaveValue(node[i], where + "[" + std::to_string(i) + "]", error);
        if (!v) return std::nullopt;
        list.push_back(std::move(*v));
      }
      return SaveValue(std::move(list));
    }
    case nlohmann::json::value_t::string: return SaveValue(node.get<std::string>());
    case nlohmann::json::value_t::boolean: return SaveValue(node.get<bool>());
    case nlohmann::json::value_t::number_integer: return SaveValue(node.get<int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      // The parser stores non-negative whole numbers as unsigned, so ordinary counts arrive here.
      // Up to 9223372036854775807 fits the int64_t that SaveValue holds; a larger number leaves
      // the switch and takes the error path below.
      if (node.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return SaveValue(node.get<int64_t>());
      break;
    default: break;
  }
  error = "no whole-number, boolean, string, list or object value at " + where;
  return std::nullopt;
}

}  // namespace

// Only the address is passed on and compared. The derived part of the object is already destroyed
// when this runs, so its save id can no longer be asked for.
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
  // An object may be destroyed while there is no manager; then there is no list to clean. The
  // erase below removes every occurrence, so an object registered twice leaves nothing behind.
  if (!m) return;
  auto& list = m->saveables;
  list.erase(std::remove(list.begin(), list.end(), saveable), list.end());
}

const nlohmann::json* SaveManager::LoadSave(const ISaveable* saveable) {
  if (!saveable) return nullptr;
  const std::string id = saveable->SaveId();
  const nlohmann::json* entry = LoadSave(id);
  std::string why = "no entry";
  if (entry && saveable->IsWholeEntry(*entry, why)) return entry;
  // Only when the entry came from the save file is there a second copy to turn to.
  if (!loadedSave || _loadedFromBackup) return entry;
  const nlohmann::json* backup = EntryOf(BackupSave(), id);
  std::string backupWhy;
  // If the backup's entry is no better, the caller gets the first result back, which may be null
  // or damaged, and has to cope with both.
  if (!backup || !saveable->IsWholeEntry(*backup, backupWhy)) return entry;
  // insert reports true only the first time an id is added, so later loads return the backup's
  // entry without repeating the warning.
  if (_recovered.insert(id).second)
    Log::Warning("Save file: the entry \"" + id + "\" of " + SaveFilePath() + " is missing or unreadable (" + why +
                 "); recovered from the backup " + SaveBackupFilePath());
  return backup;
}

const nlohmann::json* SaveManager::LoadSave(const std::string& saveId) {
  // A failed read leaves loadedSave null, so the next request goes to the disk again. After a
  // success the tree is not read anew, which keeps the pointers already handed out valid.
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

void SaveManager::RequestWrite() {
  if (SaveManager* m = InstanceOrNull()) m->_writePending = true;
}

void SaveManager::LateUpdate() {
  if (!_writePending) return;
  _writePending = false;
  Save();
}

void SaveManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  _writePending = false;
  Save();
}

void SaveManager::OnApplicationQuit() {
  _writePending = false;
  Save();
}

bool SaveManager::Save() {
  SaveDictionary root;
  for (ISaveable* s : saveables) {
    std::string id = s->SaveId();
    if (root.Contains(id)) {
      Log::Error("Save failed: two registered objects share the save id \"" + id + "\"; no file written.");
      return false;
    }
    if (s->HasEntryToSave()) {
      root.Set(id, s->Save());
      continue;
    }
    // Not loaded in this run yet (the content has not arrived): what it would save now is
    // start-up defaults, so the entry read for it goes back unchanged.
    const nlohmann::json* kept = LoadSave(s);
    if (!kept) {
      Log::Info("### SaveManager: \"" + id + "\" has nothing to save yet and no saved entry; left out");
      continue;
    }
    std::string error;
    std::optional<SaveValue> value = AsSaveValue(*kept, id, error);
    if (!value) {
      Log::Error("Save failed: the entry \"" + id + "\" as read cannot be written back (" + error +
                 "); no file written.");
      return false;
    }
    Log::Info("### SaveManager: \"" + id + "\" is not loaded in this run yet; its saved entry is kept");
    root.Set(id, std::move(*value));
  }
  const std::string path = SaveFilePath();
  Log::Info("Save file path: " + path);

  std::string error;
  std::optional<std::string> text = Utilities::ConvertToJsonString(SaveValue(std::move(root)), false, &error);
  if (!text) {
    Log::Error("Save failed: " + error + "; no file written.");
    return false;
  }
  if (text->size() > kMaxFileBytes) {
    Log::Error("Save failed: the save text of " + std::to_string(text->size()) + " bytes is larger than the " +
               std::to_string(kMaxFileBytes) + " bytes the game reads back; previous files kept.");
    return false;
  }
  // The backup is written even when the save file cannot be: it is the copy the reader
  // falls back to, so the run's progress still reaches the disk.
  SetAsideIfDamaged(path);
  SafeFile::Result main = SafeFile::WriteAtomically(path, *text);
  if (!main.ok)
    Log::Error("Save file not written (previous file kept; writing the backup): " + main.error);
  else if (!main.warning.empty())
    Log::Warning("Save file written, but " + main.warning);

  const std::string backup = SaveBackupFilePath();
  SetAsideIfDamaged(backup);
  SafeFile::Result second = SafeFile::WriteAtomically(backup, *text);
  if (!second.ok) {
    Log::Error("Save backup file not written (previous backup kept): " + second.error);
    return false;
  }
  if (!second.warning.empty()) Log::Warning("Save backup file written, but " + second.warning);
  return main.ok;
}

// `out` is assigned only after the last check, so a failed save file leaves it untouched for the
// attempt on the backup. Missing is kept apart from Unusable so that a start without any files is
// logged as information and not as an error.
SaveManager::FileState SaveManager::ParseFile(const std::string& path, nlohmann::json& out, std::string& why) {
  if (!SafeFile::Exists(path)) {
    why = "no file";
    return FileState::Missing;
  }
  std::string text;
  if (!SafeFile::ReadAll(path, text, &why, kMaxFileBytes)) return FileState::Unusable;
  std::optional<nlohmann::json> parsed = JSON::Parse(text, why);
  if (!parsed) {
    why = "not usable JSON: " + why;
    return FileState::Unusable;
  }
  if (!parsed->is_object()) {
    why = "not a JSON object";
    return FileState::Unusable;
  }
  out = std::move(*parsed);
  return FileState::Parsed;
}

bool SaveManager::ReadSaveFile() {
  loadedSave.reset();
  const std::string mainPath = SaveFilePath();
  nlohmann::json parsed;
  std::string why;
  std::string used = mainPath;
  FileState mainState = ParseFile(mainPath, parsed, why);
  Examined(mainPath, mainState);
  _loadedFromBackup = mainState != FileState::Parsed;
  if (_loadedFromBackup) {
    const std::string backupPath = SaveBackupFilePath();
    std::string backupWhy;
    FileState backupState = ParseFile(backupPath, parsed, backupWhy);
    Examined(backupPath, backupState);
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
  std::string shown = parsed.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (shown.size() > kLoggedChars) {
    size_t cut = kLoggedChars;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    shown = shown.substr(0, cut) + "… (" + std::to_string(shown.size()) + " bytes in all)";
  }
  Log::Info("Save file read from " + used + ": " + shown);
  loadedSave = std::make_unique<nlohmann::json>(std::move(parsed));
  return true;
}

const nlohmann::json* SaveManager::BackupSave() {
  if (!_backupTried) {
    _backupTried = true;
    nlohmann::json parsed;
    std::string why;
    FileState state = ParseFile(SaveBackupFilePath(), parsed, why);
    Examined(SaveBackupFilePath(), state);
    if (state == FileState::Parsed) _backupSave = std::make_unique<nlohmann::json>(std::move(parsed));
  }
  return _backupSave.get();
}

void SaveManager::Examined(const std::string& path, FileState state) {
  if (!_examined.insert(path).second) return;
  std::error_code ec;
  // Only a regular file holds data to recover; a folder or a device in its place is not
  // moved (the write then fails and says so).
  if (state == FileState::Unusable && std::filesystem::is_regular_file(path, ec)) _damaged.insert(path);
}

void SaveManager::SetAsideIfDamaged(const std::string& path) {
  if (!_examined.count(path)) {
    // Not read in this run (every object had its own entry): look before writing over it.
    nlohmann::json ignored;
    std::string why;
    Examined(path, ParseFile(path, ignored, why));
  }
  if (!_damaged.erase(path)) return;
  namespace fs = std::filesystem;
  const fs::path file(path);
  const std::string stem = file.stem().string() + ".damaged-";
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  fs::path aside;
  std::error_code ec;
  for (int n = 0; n < 100; ++n) {
    aside = file.parent_path() / (stem + stamp + (n ? "-" + std::to_string(n) : "") + ".json");
    if (!fs::exists(aside, ec)) break;
  }
  // A second name for the same file: the old one stays in place until the write's rename
  // replaces it, so a write that fails (a full disk) still leaves it where it was.
  fs::create_hard_link(file, aside, ec);
  if (ec) {
    ec.clear();
    fs::copy_file(file, aside, ec);
  }
  if (ec) {
    Log::Error("Save file " + path + " could not be read and could not be kept aside (" + ec.message() +
               "); it is written over");
    return;
  }
  Log::Warning("Save file " + path + " could not be read; set aside as " + aside.string() +
               " before the new save is written over it");
  // The newest few stay: the names sort by their time.
  std::vector<fs::path> kept;
  for (const fs::directory_entry& e : fs::directory_iterator(file.parent_path(), ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(stem, 0) == 0 && e.path().extension() == ".json") kept.push_back(e.path());
  }
  std::sort(kept.begin(), kept.end());
  for (size_t i = 0; i + kDamagedKept < kept.size(); ++i) {
    fs::remove(kept[i], ec);
    Log::Info("Save file: removed the old damaged copy " + kept[i].string());
  }
}

#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/SingletonComponent.h"
#include "game/core/ISaveable.h"

// The save file store. Saveable objects register here; when the player's data changes
// (RequestWrite), when the app goes to the background and at teardown it asks each for its
// entry and writes them all, keyed by save id, to the save file and then to its backup. The file is parsed once per run, on
// the first load request, and each object is handed its own entry from that parse. The
// backup is read when the save file cannot be, and when an object's entry in the save file
// is missing or damaged while the backup's is whole.
class SaveManager : public SingletonComponent<SaveManager> {
 public:
  // Registered objects in registration order.
  std::vector<ISaveable*>& Saveables() { return saveables; }
  // Appends without a duplicate check; a repeated id makes every write fail (logged).
  void Register(ISaveable* saveable);
  // The entry (a JSON object) of that object or id, or null when there is none. The node
  // stays valid while this store lives. For an object, an entry that it does not find whole
  // is replaced by the backup's when that one is (logged).
  const nlohmann::json* LoadSave(const ISaveable* saveable);
  const nlohmann::json* LoadSave(const std::string& saveId);

  static std::string SaveFilePath();
  static std::string SaveBackupFilePath();

  // The player's data changed: the files are written at the end of this frame, once for
  // every change made in it, so a crash or kill later loses none of it. No effect without
  // a store.
  static void RequestWrite();
  bool WritePending() const { return _writePending; }

  // Called by ISaveable's destructor: a dead object must not be asked for its entry.
  static void Forget(const ISaveable* saveable);

  // The largest save file read, and so the largest written: a text the reader would refuse
  // is never written (the previous files stay). A progress record takes at most about 80
  // bytes, so this holds some 400,000 cases; to name that many within the 16 MiB download
  // limit, a content document would have to spend under 42 bytes on a case, texts and
  // section included.
  static constexpr size_t kMaxFileBytes = size_t{32} << 20;

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void LateUpdate() override;

 private:
  bool Save();
  bool ReadSaveFile();
  // The backup's parse, made on first need; null when it cannot be read.
  const nlohmann::json* BackupSave();
  enum class FileState { Parsed, Missing, Unusable };
  // Parses one file into `out`; the reason goes to `why` when it is not Parsed.
  static FileState ParseFile(const std::string& path, nlohmann::json& out, std::string& why);
  // Notes what a read found in a file, for SetAsideIfDamaged.
  void Examined(const std::string& path, FileState state);
  // A file that could not be read is kept as <name>.damaged-<UTC time>.json before it is
  // written over, so that its data can still be recovered by hand; the newest few stay.
  void SetAsideIfDamaged(const std::string& path);

  std::vector<ISaveable*> saveables;
  std::unique_ptr<nlohmann::json> loadedSave;  // null until a read succeeds
  bool _loadedFromBackup = false;              // loadedSave is the backup's parse
  std::unique_ptr<nlohmann::json> _backupSave;
  bool _backupTried = false;
  std::set<std::string> _recovered;  // ids whose entry came from the backup (logged once)
  bool _writePending = false;
  std::set<std::string> _examined;  // files whose state is known in this run
  std::set<std::string> _damaged;   // of those, the unreadable ones not set aside yet

 public:
  // Damaged files kept aside per file name; older ones are deleted.
  static constexpr size_t kDamagedKept = 3;
};

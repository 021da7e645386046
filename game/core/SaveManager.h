#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SingletonComponent.h"
#include "game/core/ISaveable.h"

// The save file store. Saveable objects register here; when the app goes to the
// background and at teardown it asks each for its entry and writes them all, keyed by
// save id, to the save file and then to its backup. The file is parsed once per run, on
// the first load request, and each object is handed its own entry from that parse.
class SaveManager : public SingletonComponent<SaveManager> {
 public:
  // Registered objects in registration order.
  std::vector<ISaveable*>& Saveables() { return saveables; }
  // Appends without a duplicate check; a repeated id makes every write fail (logged).
  void Register(ISaveable* saveable);
  // The entry (a JSON object) of that object or id, or null when there is none. The node
  // stays valid while this store lives.
  const nlohmann::json* LoadSave(const ISaveable* saveable);
  const nlohmann::json* LoadSave(const std::string& saveId);

  static std::string SaveFilePath();
  static std::string SaveBackupFilePath();

  // Called by ISaveable's destructor: a dead object must not be asked for its entry.
  static void Forget(const ISaveable* saveable);

  // Deeper nesting than this is not a save file and is refused before it is parsed.
  static constexpr int kMaxJsonDepth = 64;

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  bool Save();
  bool ReadSaveFile();
  enum class FileState { Parsed, Missing, Unusable };
  // Parses one file into `out`; the reason goes to `why` when it is not Parsed.
  static FileState ParseFile(const std::string& path, nlohmann::json& out, std::string& why);

  std::vector<ISaveable*> saveables;
  std::unique_ptr<nlohmann::json> loadedSave;  // null until a read succeeds
};

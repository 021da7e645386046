#pragma once
#include <string>

// The preferences store: whole numbers by key, kept as "prefs.json" in the data
// directory. Values are read from the file on first use, changed in memory, and written
// (crash-safely) by Save() and when the app goes to the background (PlayerPrefsSaver).
class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  // Writes the values when they changed since the last write; false when the write
  // failed (logged; the previous file stays as it was and the values stay pending).
  static bool Save();

  static std::string FilePath();
  // Forgets the values held in memory, unsaved ones too; the next use reads the file
  // again (a new run, or a changed data directory).
  static void Unload();

  static constexpr const char* kFileName = "prefs.json";
};

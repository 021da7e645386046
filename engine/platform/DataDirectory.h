#pragma once
#include <string>

// The per-app data directory, where the save file and the preferences live. In the game
// it is the platform's user data folder for the app (SDL_GetPrefPath); automation and
// tests point it elsewhere with SetOverride. The path never ends with a separator, and
// the folder is created when it is missing.
class DataDirectory {
 public:
  static std::string Path();

  // Empty restores the platform folder.
  static void SetOverride(const std::string& path);

  // Removes trailing separators ("/a/b/" -> "/a/b"); the root stays "/".
  static std::string StripTrailingSeparators(std::string path);

  static constexpr const char* kOrganisation = "Zuiketsu";
  static constexpr const char* kApplication = "Zuiketsu";
};

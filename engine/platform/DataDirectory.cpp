#include "engine/platform/DataDirectory.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace {

std::string& OverridePath() {
  static std::string path;
  return path;
}

// Asked anew each time (the save store and the preferences ask rarely), so it follows
// the environment it is run in.
std::string PlatformPath() {
  char* pref = SDL_GetPrefPath(DataDirectory::kOrganisation, DataDirectory::kApplication);
  if (!pref) {
    // Without a home folder there is nowhere proper to keep the player's data; the
    // working folder at least keeps it findable.
    Log::Error(std::string("No per-app data directory (") + SDL_GetError() + "); using the working folder.");
    return ".";
  }
  std::string path = DataDirectory::StripTrailingSeparators(pref);
  SDL_free(pref);
  return path;
}

// Checked on every use, so a folder removed while the game runs comes back.
void EnsureExists(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return;
  std::filesystem::create_directories(path, ec);
  if (ec || !std::filesystem::is_directory(path, ec)) {
    // Not fatal: every later write reports its own failure and leaves old files alone.
    Log::Error("Cannot create the data directory " + path + ": " + (ec ? ec.message() : "not a folder"));
  }
}

}  // namespace

std::string DataDirectory::Path() {
  const std::string& o = OverridePath();
  std::string path = o.empty() ? PlatformPath() : o;
  EnsureExists(path);
  return path;
}

void DataDirectory::SetOverride(const std::string& path) {
  OverridePath() = path.empty() ? std::string() : StripTrailingSeparators(path);
}

std::string DataDirectory::StripTrailingSeparators(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

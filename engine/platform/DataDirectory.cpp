#include "DataDirectory.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "core/Log.h"

namespace {

struct DataDirectoryState {
  std::string overridePath;
  std::string platformPath;  // cached: SDL builds it from the environment each call
  std::string lastEnsured;   // the folder already known to exist
};

DataDirectoryState& State() {
  static DataDirectoryState state;
  return state;
}

std::string PlatformPath() {
  DataDirectoryState& s = State();
  if (!s.platformPath.empty()) return s.platformPath;
  char* pref = SDL_GetPrefPath(DataDirectory::kOrganisation, DataDirectory::kApplication);
  if (pref) {
    s.platformPath = DataDirectory::StripTrailingSeparators(pref);
    SDL_free(pref);
  } else {
    // Without a home folder there is nowhere proper to keep the player's data; the
    // working folder at least keeps it findable.
    Log::Error(std::string("No per-app data directory (") + SDL_GetError() + "); using the working folder.");
    s.platformPath = ".";
  }
  return s.platformPath;
}

void EnsureExists(const std::string& path) {
  DataDirectoryState& s = State();
  if (path == s.lastEnsured) return;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    s.lastEnsured = path;
    return;
  }
  std::filesystem::create_directories(path, ec);
  if (ec || !std::filesystem::is_directory(path, ec)) {
    // Not fatal: every later write reports its own failure and leaves old files alone.
    Log::Error("Cannot create the data directory " + path + ": " + (ec ? ec.message() : "not a folder"));
    return;
  }
  s.lastEnsured = path;
}

}  // namespace

std::string DataDirectory::Path() {
  const std::string& o = State().overridePath;
  std::string path = o.empty() ? PlatformPath() : o;
  EnsureExists(path);
  return path;
}

void DataDirectory::SetOverride(const std::string& path) {
  State().overridePath = path.empty() ? std::string() : StripTrailingSeparators(path);
}

std::string DataDirectory::StripTrailingSeparators(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

/*
 * Finds shipped folders by probing places derived from the executable's location, and separately
 * turns paths into file URLs. Find tests the candidates in order against the disk and falls back
 * to the bare name.
 */
#include "engine/platform/ProgramFolders.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

// The share folder relative to the binary's folder, given by the build from the install
// layout; a relative pair keeps the install movable to any prefix.
#ifndef ZK_SHARE_FROM_BIN
#define ZK_SHARE_FROM_BIN "../share/zuiketsu"
#endif

namespace fs = std::filesystem;

std::string ProgramFolders::Find(const std::string& name) { return Find(name, ProgramDir()); }

std::string ProgramFolders::Find(const std::string& name, const std::string& programDir) {
  for (const std::string& candidate : Candidates(name, programDir)) {
    // With an error code the test does not throw; a candidate that cannot be inspected counts as
    // absent.
    std::error_code ec;
    if (fs::is_directory(candidate, ec)) return candidate;
  }
  return name;
}

std::vector<std::string> ProgramFolders::Candidates(const std::string& name, const std::string& programDir) {
  // With no program folder there is nothing to probe, and Find returns the name itself.
  if (programDir.empty()) return {};
  fs::path dir(programDir);
  // With the default share path, "/opt/bin" and "assets" give "/opt/bin/assets" and
  // "/opt/share/zuiketsu/assets".
  return {(dir / name).lexically_normal().string(), (dir / ZK_SHARE_FROM_BIN / name).lexically_normal().string()};
}

std::string ProgramFolders::ProgramDir() {
  static const std::string dir = [] {
    char* base = SDL_GetBasePath();
    if (!base) return std::string();
    std::string path = base;
    // SDL allocates the path and the caller must free it, hence the copy first.
    SDL_free(base);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
  }();
  return dir;
}

std::string ProgramFolders::FileUrl(const std::string& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  std::string plain = (ec ? fs::path(path) : absolute).lexically_normal().string();
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  // Unsigned matters: a negative char would index outside the hex digits. A space (0x20) becomes
  // "%20".
  for (unsigned char c : plain) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_' || c == '~' || c == '/';
    if (keep) {
      url += char(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

// The browser's font lookup: the page has no font service, so the game's package carries the
// Japanese font in its fonts/ folder, and every family asked for is answered with the first
// font file there (by name).
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {
constexpr const char* kFontsFolder = "/fonts";
}

std::string FontLibrary::FindFamily(const std::string&) {
  std::error_code ec;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(kFontsFolder, ec)) {
    std::string ext = entry.path().extension().string();
    if (entry.is_regular_file(ec) && (ext == ".ttf" || ext == ".otf" || ext == ".ttc")) files.push_back(entry.path());
  }
  if (files.empty()) return {};
  return *std::min_element(files.begin(), files.end());
}

#include "TextAssets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Resources.h"
#include "core/Log.h"

// One assets root and one path rule for pictures, records and scene files alike.
void TextAssets::SetRoot(const std::string& root) { Resources::SetRoot(root); }
const std::string& TextAssets::Root() { return Resources::Root(); }
bool TextAssets::IsSafePath(const std::string& path) { return Resources::CheckPath(path).empty(); }

std::optional<std::string> TextAssets::FileFor(const std::string& path, const std::string& extension) {
  if (!IsSafePath(path)) {
    Log::Warning("Resource path refused: " + path);
    return std::nullopt;
  }
  std::filesystem::path file = std::filesystem::path(Root()) / (path + extension);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file.string();
}

std::optional<std::string> TextAssets::LoadText(const std::string& path, const std::string& extension) {
  auto file = FileFor(path, extension);
  if (!file) {
    Log::Warning("Resource not found: " + path);
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    Log::Warning("Resource cannot be read: " + path);
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<nlohmann::json> TextAssets::LoadJson(const std::string& path) {
  auto text = LoadText(path, ".json");
  if (!text) return std::nullopt;
  try {
    return nlohmann::json::parse(*text);
  } catch (const std::exception& e) {
    Log::Error("Resource " + path + " is not valid JSON: " + e.what());
    return std::nullopt;
  }
}

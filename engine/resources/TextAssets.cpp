/*
 * Gives text resources their own entry point while leaving the root, path rule and JSON parsing to
 * Resources, so a root set through either class applies to both.
 */
#include "engine/resources/TextAssets.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

// One assets root and one path rule for pictures, records and scene files alike.
void TextAssets::SetRoot(const std::string& root) { Resources::SetRoot(root); }
const std::string& TextAssets::Root() { return Resources::Root(); }
bool TextAssets::IsSafePath(const std::string& path) { return Resources::CheckPath(path).empty(); }

// A refused path is logged but a missing file is not, so the caller decides whether absence
// matters. The path rule does not cover the extension.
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

std::optional<nlohmann::json> TextAssets::LoadJson(const std::string& path) { return Resources::LoadJson(path); }

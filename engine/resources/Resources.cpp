/*
 * Turns checked resource paths into pictures, sprites, text and JSON read from disk. One
 * process-wide state holds both roots and the picture cache, and changing a root empties that
 * cache because its keys are paths without their root. Loads run the path through CheckPath first,
 * since FilePath merely joins strings. A load that fails returns nothing and leaves no cache
 * entry, so a later call tries the disk again.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/PictureDecoder.h"

namespace {
struct ResourceState {
  std::string root = "assets";
  std::string contentRoot;
  std::map<std::string, std::shared_ptr<Picture>> pictures;
};
ResourceState& State() {
  static ResourceState s;
  return s;
}

std::optional<std::string> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool Refused(const std::string& path) {
  std::string why = Resources::CheckPath(path);
  if (why.empty()) return false;
  Log::Warning("resource path refused: \"" + path + "\" (" + why + ")");
  return true;
}
}  // namespace

// Clears the cache even when the root is unchanged, unlike SetContentPictureRoot. Pictures already
// handed out live on through their shared pointers.
void Resources::SetRoot(std::string root) {
  State().root = std::move(root);
  ClearCache();
}

const std::string& Resources::Root() { return State().root; }

void Resources::SetContentPictureRoot(std::string root) {
  if (root == State().contentRoot) return;
  State().contentRoot = std::move(root);
  ClearCache();
}

const std::string& Resources::ContentPictureRoot() { return State().contentRoot; }

bool Resources::HasBuiltInPicture(const std::string& path) {
  std::error_code ec;
  // The error-code overload makes a failed lookup read as false instead of throwing.
  return CheckPath(path).empty() && std::filesystem::is_regular_file(FilePath(path, ".png"), ec);
}

void Resources::Forget(const std::string& path) { State().pictures.erase(path); }

std::string Resources::CheckPath(const std::string& path) {
  if (path.empty()) return "empty path";
  if (path.front() == '/') return "absolute path";
  if (path.find('\\') != std::string::npos) return "backslash";
  for (char c : path) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.' || c == '/';
    if (!ok) return "character outside letters, digits, _ - . /";
  }
  size_t start = 0;
  // The `<=` catches a trailing slash: for "a/" the second pass starts at 2, the path's size, and
  // finds an empty segment.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (seg.empty()) return "empty segment";
    // Whole segments are compared, so "a..b" passes while "a/../b" is refused.
    if (seg == ".." || seg == ".") return "relative segment";
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return {};
}

std::string Resources::FilePath(const std::string& path, const char* extension) {
  return State().root + "/" + path + extension;
}

std::shared_ptr<Picture> Resources::LoadPicture(const std::string& path) {
  if (Refused(path)) return nullptr;
  auto& cache = State().pictures;
  // A hit skips the disk, so a replaced file goes unnoticed until Forget or ClearCache drops the
  // entry.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::string file = FilePath(path, ".png");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    // With no content root the candidate stays empty; joined anyway, path "a" would become
    // "/a.png", at the top of the file system.
    std::string content = State().contentRoot.empty() ? "" : State().contentRoot + "/" + path + ".png";
    if (content.empty() || !std::filesystem::is_regular_file(content, ec)) {
      Log::Warning("picture not found: " + path);
      return nullptr;
    }
    file = content;
  }
  // A picture refused by its header (not PNG, too large) is treated as a missing one.
  auto header = PictureDecoder::ProbeFile(file, path);
  if (!header) return nullptr;
  auto pic = std::make_shared<Picture>(file, header->width, header->height, path);  // decoded when first drawn
  cache[path] = pic;
  return pic;
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
  auto pic = LoadPicture(path);
  // Each successful call makes a new Sprite, but sprites of one path share its picture while that
  // stays cached.
  return pic ? Sprite::Of(pic, path) : nullptr;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  if (Refused(path)) return std::nullopt;
  for (const char* ext : {".txt", ".json"})
    if (auto text = ReadFile(FilePath(path, ext))) return text;
  Log::Warning("text asset not found: " + path);
  return std::nullopt;
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
  if (Refused(path)) return std::nullopt;
  auto text = ReadFile(FilePath(path, ".json"));
  if (!text) {
    Log::Warning("record not found: " + path);
    return std::nullopt;
  }
  // With exceptions switched off, malformed text yields a discarded value, which is tested next.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded()) {
    Log::Warning("record is not valid JSON: " + path);
    return std::nullopt;
  }
  return j;
}

void Resources::ClearCache() { State().pictures.clear(); }

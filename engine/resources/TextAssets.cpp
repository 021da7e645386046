#include "TextAssets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Log.h"

namespace {
std::string& RootRef() {
  static std::string root = "assets";
  return root;
}
}  // namespace

void TextAssets::SetRoot(const std::string& root) { RootRef() = root; }
const std::string& TextAssets::Root() { return RootRef(); }

bool TextAssets::IsSafePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    for (unsigned char c : seg) {
      bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                c == '-' || c == '.';
      if (!ok) return false;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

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

// The check every built-in resource path goes through, also the picture names the content
// document gives (ContentPicture). Accepted must mean: a relative path that stays inside the
// assets folder, whatever the file system makes of it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/resources/TextAssets.h"
#include "fuzz/support/FuzzEnvironment.h"
#include "game/content/ContentPicture.h"

namespace {
// Whether root/path, taken apart by the file system's rules, is still under root.
bool StaysInside(const std::string& path) {
  const std::filesystem::path root = "/assets-root";
  std::filesystem::path joined = (root / path).lexically_normal();
  std::filesystem::path back = joined.lexically_relative(root);
  if (back.empty() || back.is_absolute()) return false;
  for (const auto& part : back)
    if (part == "..") return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzEnvironment::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name = FuzzEnvironment::AsText(data, size);
  const bool accepted = Resources::CheckPath(name).empty();
  if (accepted != TextAssets::IsSafePath(name)) std::abort();
  if (accepted && !StaysInside(name)) std::abort();
  // A content document's picture name: the path it gives must pass the same check.
  std::optional<std::string> picture = ContentPicture::ResourcePath(ContentPicture::STAGE_FOLDER, name);
  if (picture && (!Resources::CheckPath(*picture).empty() || !StaysInside(*picture))) std::abort();
  // Loading by that name: refused, missing or a real file of the assets, never a crash.
  if (accepted) Resources::LoadText(name);
  if (picture) Resources::LoadPicture(*picture);
  return 0;
}

/*
 * Maps a resource path to a PNG under the root; the existence and size checks both go through
 * FileFor, so they look at the same file.
 */
#include "tools/content-lint/PictureFiles.h"

#include <filesystem>

#include "engine/resources/PictureDecoder.h"

std::string PictureFiles::FileFor(const std::string& resourcePath) const {
  return (std::filesystem::path(_root) / (resourcePath + ".png")).string();
}

bool PictureFiles::Exists(const std::string& resourcePath) const {
  // With an error code the check answers false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(FileFor(resourcePath), ec);
}

std::optional<PictureFiles::Size> PictureFiles::SizeOf(const std::string& resourcePath, std::string* problem) const {
  PictureHeader::Info info{};
  // An empty reason means the picture was accepted, and info is used only then.
  std::string why = PictureDecoder::FileRefusal(FileFor(resourcePath), &info);
  if (!why.empty()) {
    if (problem) *problem = why;
    return std::nullopt;
  }
  return Size{info.width, info.height};
}

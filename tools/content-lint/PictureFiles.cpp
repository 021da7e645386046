/*
 * Maps a resource path to a PNG under one of two roots, and answers existence and size through
 * that same lookup, so both follow one order of precedence.
 */
#include "tools/content-lint/PictureFiles.h"

#include <filesystem>

#include "engine/resources/PictureDecoder.h"

std::string PictureFiles::FileFor(const std::string& resourcePath) const {
  std::string builtIn = (std::filesystem::path(_root) / (resourcePath + ".png")).string();
  std::error_code ec;
  // The built-in picture wins when both folders have one; with no content folder its path is
  // returned unchecked.
  if (_content.empty() || std::filesystem::is_regular_file(builtIn, ec)) return builtIn;
  std::string content = (std::filesystem::path(_content) / (resourcePath + ".png")).string();
  // When neither file exists the built-in path comes back, so callers must handle a missing file.
  return std::filesystem::is_regular_file(content, ec) ? content : builtIn;
}

std::string PictureFiles::Searched() const {
  auto folder = [](const std::string& f) { return f.empty() || f.back() == '/' ? f : f + "/"; };
  return _content.empty() ? folder(_root) : folder(_root) + " and " + folder(_content);
}

bool PictureFiles::Exists(const std::string& resourcePath) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(FileFor(resourcePath), ec);
}

std::optional<PictureFiles::Size> PictureFiles::SizeOf(const std::string& resourcePath, std::string* problem) const {
  PictureHeader::Info info{};
  std::string why = PictureDecoder::FileRefusal(FileFor(resourcePath), &info);
  if (!why.empty()) {
    if (problem) *problem = why;
    return std::nullopt;
  }
  return Size{info.width, info.height};
}

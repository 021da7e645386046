/*
 * Turns request paths into files under one folder and supplies what a response needs from them:
 * bytes, content type and entity tag. The constructor fixes the folder once, and Resolve tests
 * each path against it. The static helpers take a path as given and do not test where it lies, so
 * a path from a request goes through Resolve first.
 */
#include "tools/content-server/ContentRoot.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

namespace fs = std::filesystem;

ContentRoot::ContentRoot(const fs::path& folder) {
  std::error_code ec;
  fs::path canonical = fs::canonical(folder, ec);
  // On failure _folder stays empty, which makes Resolve refuse every path.
  if (!ec && fs::is_directory(canonical, ec)) _folder = canonical;
}

std::optional<fs::path> ContentRoot::Resolve(const std::string& requestPath) const {
  if (_folder.empty() || requestPath.empty() || requestPath[0] != '/') return std::nullopt;
  if (requestPath.find('\0') != std::string::npos || requestPath.find('\\') != std::string::npos) return std::nullopt;
  // Normalising folds "a/../b" into "b", so a ".." that is left would climb above the folder.
  fs::path relative = fs::path(requestPath.substr(1)).lexically_normal();
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  std::error_code ec;
  // The weak form accepts a path whose last parts do not exist; the regular-file test below turns
  // those away.
  fs::path file = fs::weakly_canonical(_folder / relative, ec);
  if (ec) return std::nullopt;
  if (fs::is_directory(file, ec)) file /= "index.html";
  // After links are followed the file must still lie inside the folder.
  auto [rootEnd, fileIt] = std::mismatch(_folder.begin(), _folder.end(), file.begin(), file.end());
  // Whole components are compared, not characters: with the folder /srv/site, /srv/site2/a stops
  // at "site" against "site2" and is refused.
  if (rootEnd != _folder.end()) return std::nullopt;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

bool ContentRoot::Read(const fs::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::string ContentRoot::ContentType(const fs::path& file) {
  static const std::map<std::string, std::string> types = {
      {".json", "application/json"},       {".png", "image/png"},
      {".jpg", "image/jpeg"},              {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},               {".webp", "image/webp"},
      {".svg", "image/svg+xml"},           {".html", "text/html; charset=utf-8"},
      {".htm", "text/html; charset=utf-8"}, {".txt", "text/plain; charset=utf-8"},
      {".css", "text/css"},                {".js", "text/javascript"},
      {".wav", "audio/wav"},               {".ogg", "audio/ogg"},
      {".mp3", "audio/mpeg"},              {".ttf", "font/ttf"},
      {".wasm", "application/wasm"},       {".webmanifest", "application/manifest+json"},
      {".ico", "image/x-icon"},
  };
  std::string ext = file.extension().string();
  // std::tolower is undefined for negative values, hence the unsigned char.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  auto it = types.find(ext);
  return it == types.end() ? "application/octet-stream" : it->second;
}

std::string ContentRoot::Version(const fs::path& file) {
  std::error_code ec;
  auto size = fs::file_size(file, ec);
  if (ec) return {};
  auto time = fs::last_write_time(file, ec);
  if (ec) return {};
  auto ticks = time.time_since_epoch().count();
  char tag[64];
  // The quotes belong to the tag: size 4096 and 255 ticks give "1000-ff".
  std::snprintf(tag, sizeof tag, "\"%llx-%llx\"", static_cast<unsigned long long>(size),
                static_cast<unsigned long long>(ticks));
  return tag;
}

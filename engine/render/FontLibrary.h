#pragma once
#include <map>
#include <string>
#include <unordered_map>

#include "engine/ui/TextMetrics.h"

typedef struct _TTF_Font TTF_Font;

// The Japanese font: found through fontconfig (IPAGothic first, then Noto Sans CJK), or
// named by the ZK_FONT environment variable (a file path or a family name). Opens one
// handle per pixel size and caches glyph advances; serves as the UI's TextMetrics.
class FontLibrary : public TextMetrics {
 public:
  FontLibrary();
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  const std::string& path() const { return _path; }
  bool available() const { return !_path.empty(); }
  // The font at a pixel size (null when no font is available).
  TTF_Font* At(int pixelSize);

  float Advance(const std::string& font, int size, char32_t c) override;
  float LineHeight(const std::string& font, int size) override;

  // The font file for a family name through fontconfig; empty when none matches it.
  static std::string FindFamily(const std::string& family);

 private:
  std::string _path;
  std::map<int, TTF_Font*> _fonts;
  std::unordered_map<unsigned long long, float> _advances;
};

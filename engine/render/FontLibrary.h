#pragma once
#include <future>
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
  // When the font file is looked up: at once, or on a thread of its own while the caller
  // goes on building (fontconfig's first call reads all its configuration, several
  // milliseconds at start-up); the first use of the font then waits for the answer.
  enum class Lookup { Now, Background };
  explicit FontLibrary(Lookup lookup = Lookup::Now);
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  const std::string& path() const;
  bool available() const { return !path().empty(); }
  // The font at a pixel size (null when no font is available).
  TTF_Font* At(int pixelSize);

  float Advance(const std::string& font, int size, char32_t c) override;
  float LineHeight(const std::string& font, int size) override;

  // The font file for a family name through fontconfig; empty when none matches it.
  static std::string FindFamily(const std::string& family);

 private:
  // The font file and, when ZK_FONT named nothing usable, what it named.
  struct Found {
    std::string path;
    std::string unusableSetting;
  };
  static Found Find();
  void Take(Found found) const;

  mutable std::future<Found> _lookup;
  mutable std::string _path;
  std::map<int, TTF_Font*> _fonts;
  std::unordered_map<unsigned long long, float> _advances;
};

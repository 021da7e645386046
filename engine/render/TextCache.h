#pragma once
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
class FontLibrary;

// Rendered lines of text for one renderer, white (tinted when drawn), keyed by pixel
// size and text. Rendering a glyph is costly, so a line is rendered once and reused
// until it has not been drawn for a while.
class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : _renderer(renderer), _fonts(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  // The widest line texture made, in pixels: a wider line is rendered as its beginning that
  // fits (the UI cuts lines long before this; this bounds what any caller can cost).
  static constexpr int MAX_LINE_PIXELS = 8192;
  const Line& Get(const std::string& text, int pixelSize);
  void EndFrame();
  void Clear();

 private:
  struct Entry {
    Line line;
    long lastUsed = 0;
  };
  SDL_Renderer* _renderer;
  FontLibrary& _fonts;
  std::unordered_map<std::string, Entry> _lines;
  long _frame = 0;
};

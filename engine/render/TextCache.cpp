/*
 * Renders each line of text once per pixel size and hands out the stored texture. Get marks a line
 * as used in the current frame; EndFrame, meant to run once a frame, advances the counter and
 * drops lines left unused. A returned Line is a reference into the map, so it must not be kept
 * past EndFrame or Clear.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/FontLibrary.h"

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
  for (auto& [k, e] : _lines)
    if (e.line.texture) SDL_DestroyTexture(e.line.texture);
  _lines.clear();
}

const TextCache::Line& TextCache::Get(const std::string& text, int px) {
  // The separator keeps size 2 with "8A" apart from size 28 with "A".
  std::string key = std::to_string(px) + '\x1f' + text;
  auto it = _lines.find(key);
  if (it == _lines.end()) {
    Entry e;
    if (TTF_Font* f = _fonts.At(px); f && !text.empty()) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        e.line.texture = SDL_CreateTextureFromSurface(_renderer, s);
        e.line.width = s->w;
        e.line.height = s->h;
        if (e.line.texture) SDL_SetTextureBlendMode(e.line.texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
      }
    }
    // Empty text and failed renders are stored too, with a null texture, so they are not tried
    // again while the entry lives.
    it = _lines.emplace(std::move(key), e).first;
  }
  it->second.lastUsed = _frame;
  return it->second.line;
}

void TextCache::EndFrame() {
  ++_frame;
  for (auto it = _lines.begin(); it != _lines.end();) {
    // A line last used in frame 10 goes when the counter reaches 611.
    if (_frame - it->second.lastUsed > 600) {
      if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
      it = _lines.erase(it);
    } else {
      ++it;
    }
  }
}

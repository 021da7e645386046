/*
 * Turns a line of text into an SDL texture on its first request and hands back the stored entry
 * after that. Get stamps the entry with the current frame count; EndFrame advances the count and
 * destroys entries whose stamp has grown old, so the cache shrinks only if EndFrame keeps being
 * called.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"

namespace {
// The beginning of `text` that renders at most MAX_LINE_PIXELS wide, cut between characters.
std::string Fitting(TTF_Font* font, int px, const std::string& text) {
  // No glyph is wider than two ems: a line that short in bytes is not measured twice.
  if (text.size() * static_cast<size_t>(2 * px) <= static_cast<size_t>(TextCache::MAX_LINE_PIXELS)) return text;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0 || w <= TextCache::MAX_LINE_PIXELS) return text;
  std::string fit = text;
  while (w > TextCache::MAX_LINE_PIXELS && !fit.empty()) {
    // Scales the byte length by the excess width, less 5% as glyph widths vary: 1000 bytes at
    // 16384 pixels give 475. As w is over the limit, end stays below the size, so fit[end] is
    // valid and each pass shortens the text.
    size_t end = static_cast<size_t>(double(fit.size()) * TextCache::MAX_LINE_PIXELS / w * 0.95);
    while (end > 0 && (static_cast<unsigned char>(fit[end]) & 0xC0) == 0x80) --end;
    fit.resize(end);
    if (TTF_SizeUTF8(font, fit.c_str(), &w, &h) != 0) return {};
  }
  Log::Warning("TextCache: a line of " + std::to_string(text.size()) + " bytes is wider than " +
               std::to_string(TextCache::MAX_LINE_PIXELS) + " pixels; its first " + std::to_string(fit.size()) +
               " bytes are drawn");
  return fit;
}
}  // namespace

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
  for (auto& [k, e] : _lines)
    if (e.line.texture) SDL_DestroyTexture(e.line.texture);
  _lines.clear();
}

const TextCache::Line& TextCache::Get(const std::string& text, int px) {
  // The separator ends the digits, so size 1 with "2a" and size 12 with "a" get different keys.
  std::string key = std::to_string(px) + '\x1f' + text;
  auto it = _lines.find(key);
  if (it == _lines.end()) {
    Entry e;
    if (TTF_Font* f = _fonts.At(px); f && !text.empty()) {
      std::string fit = Fitting(f, px, text);
      if (SDL_Surface* s = fit.empty() ? nullptr : TTF_RenderUTF8_Blended(f, fit.c_str(), SDL_Color{255, 255, 255, 255})) {
        e.line.texture = SDL_CreateTextureFromSurface(_renderer, s);
        e.line.width = s->w;
        e.line.height = s->h;
        if (e.line.texture) SDL_SetTextureBlendMode(e.line.texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
      }
    }
    // A failed or empty line is stored too, with a null texture, and is not tried again until
    // evicted.
    it = _lines.emplace(std::move(key), e).first;
  }
  it->second.lastUsed = _frame;
  return it->second.line;
}

void TextCache::EndFrame() {
  ++_frame;
  for (auto it = _lines.begin(); it != _lines.end();) {
    // A line last used in frame 0 goes when the count reaches 601.
    if (_frame - it->second.lastUsed > 600) {
      if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
      it = _lines.erase(it);
    } else {
      ++it;
    }
  }
}

#include "engine/render/TextureCache.h"

#include <SDL.h>

#include "engine/resources/Picture.h"

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [p, e] : _entries) {
    if (e.base) SDL_DestroyTexture(e.base);
    if (e.grey) SDL_DestroyTexture(e.grey);
    for (auto& [k, s] : e.scaled) SDL_DestroyTexture(s.texture);
  }
  _entries.clear();
}

SDL_Texture* TextureCache::Make(const Picture* p, int w, int h, bool grey) {
  SDL_Surface* src = p->surface();
  SDL_Surface* tmp = nullptr;
  if (grey) {
    tmp = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!tmp) return nullptr;
    for (int y = 0; y < tmp->h; ++y) {
      Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(tmp->pixels) + y * tmp->pitch);
      for (int x = 0; x < tmp->w; ++x) {
        Uint32 c = row[x];
        Uint32 r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;
        row[x] = (c & 0xFF000000u) | (l << 16) | (l << 8) | l;
      }
    }
    src = tmp;
  }
  SDL_Surface* sized = nullptr;
  if (w != src->w || h != src->h) {
    sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sized) {
      SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
      SDL_SoftStretchLinear(src, nullptr, sized, nullptr);
      src = sized;
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, src);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  if (sized) SDL_FreeSurface(sized);
  if (tmp) SDL_FreeSurface(tmp);
  return t;
}

TextureCache::Use TextureCache::Get(const Picture* p, int w, int h, bool grey) {
  if (!p || !p->surface() || w <= 0 || h <= 0) return {};
  Entry& e = _entries[p->id()];
  e.lastUsed = _frame;
  unsigned long long key = (static_cast<unsigned long long>(w) << 32) | (static_cast<unsigned>(h) << 1) | grey;
  if (auto it = e.scaled.find(key); it != e.scaled.end()) {
    it->second.lastUsed = _frame;
    return {it->second.texture, true};
  }
  bool native = w == p->width() && h == p->height();
  auto asked = e.asked.find(key);
  bool steady = asked != e.asked.end() && asked->second == _frame - 1;
  e.asked[key] = _frame;
  if (!native && steady) {
    if (SDL_Texture* t = Make(p, w, h, grey)) {
      e.scaled[key] = {t, _frame};
      return {t, true};
    }
  }
  SDL_Texture*& base = grey ? e.grey : e.base;
  if (!base) base = Make(p, p->width(), p->height(), grey);
  return {base, native};
}

void TextureCache::EndFrame() {
  ++_frame;
  for (auto it = _entries.begin(); it != _entries.end();) {
    Entry& e = it->second;
    for (auto s = e.scaled.begin(); s != e.scaled.end();) {
      if (_frame - s->second.lastUsed > 120) {
        SDL_DestroyTexture(s->second.texture);
        s = e.scaled.erase(s);
      } else {
        ++s;
      }
    }
    std::erase_if(e.asked, [&](auto& a) { return _frame - a.second > 2; });
    // A picture unused for a while may be gone: free its textures.
    if (_frame - e.lastUsed > 300) {
      if (e.base) SDL_DestroyTexture(e.base);
      if (e.grey) SDL_DestroyTexture(e.grey);
      for (auto& [k, s] : e.scaled) SDL_DestroyTexture(s.texture);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

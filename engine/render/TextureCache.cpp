#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/PictureScaler.h"
#include "engine/resources/Picture.h"

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [id, e] : _entries)
    for (Copy& c : e.copies) Free(c);
  _entries.clear();
  _bytes = 0;
}

void TextureCache::Free(Copy& c) {
  _bytes -= BytesOf(c);
  if (c.texture) SDL_DestroyTexture(c.texture);
  if (c.grey) SDL_DestroyTexture(c.grey);
  c.texture = c.grey = nullptr;
}

size_t TextureCache::BytesOf(const Copy& c) {
  size_t one = size_t(c.width) * size_t(c.height) * 4;
  return (c.texture ? one : 0) + (c.grey ? one : 0);
}

// An opaque picture for the software renderer becomes a texture whose pixels can be read
// back by locking it, so that the UI renderer can copy it itself. It is kept only if the lock
// shows the pixels it was given.
SDL_Texture* TextureCache::MakeReadable(SDL_Surface* src) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(_renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
  SDL_Surface* argb = src->format->format == SDL_PIXELFORMAT_ARGB8888 ? src : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
  bool ok = t && SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch) == 0;
  void* pixels = nullptr;
  int pitch = 0;
  if (ok && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
    ok = pixels && pitch >= argb->w * 4 && std::memcmp(pixels, argb->pixels, size_t(argb->w) * 4) == 0;
    SDL_UnlockTexture(t);
  } else {
    ok = false;
  }
  if (argb != src) SDL_FreeSurface(argb);
  if (!ok && t) SDL_DestroyTexture(t);
  return ok ? t : nullptr;
}

SDL_Texture* TextureCache::Make(const Picture* p, int w, int h, bool grey, bool* readable) {
  if (readable) *readable = false;
  SDL_Surface* src = p->surface();
  if (!src) return nullptr;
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
    sized = PictureScaler::Scale(src, w, h);
    if (sized) src = sized;
  }
  SDL_Texture* t = !grey && readable && p->opaque() ? MakeReadable(src) : nullptr;
  if (t && readable) *readable = true;
  if (!t) t = SDL_CreateTextureFromSurface(_renderer, src);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Drawn at its own size it is copied unchanged; stretched (a moving size) it is filtered.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  if (sized) SDL_FreeSurface(sized);
  if (tmp) SDL_FreeSurface(tmp);
  return t;
}

// Makes a copy at w x h (the grey one too when asked for), replacing the least recently drawn
// copy when the picture holds its most. The pixels are decoded for it if they were released,
// and released again after.
TextureCache::Copy* TextureCache::Build(Entry& e, const Picture* p, int w, int h, bool grey) {
  bool readable = false;
  SDL_Texture* texture = Make(p, w, h, false, &readable);
  SDL_Texture* greyTexture = texture && grey ? Make(p, w, h, true) : nullptr;
  if (!texture) return nullptr;
  e.opaque = p->opaque();
  if (e.copies.size() >= MAX_COPIES) {
    auto oldest = std::min_element(e.copies.begin(), e.copies.end(),
                                   [](const Copy& a, const Copy& b) { return a.lastUsed < b.lastUsed; });
    Free(*oldest);
    e.copies.erase(oldest);
  }
  Copy c;
  c.texture = texture;
  c.grey = greyTexture;
  c.width = w;
  c.height = h;
  c.readable = readable;
  c.lastUsed = _frame;
  _bytes += BytesOf(c);
  e.copies.push_back(c);
  ReleaseIfLarge(p);
  return &e.copies.back();
}

void TextureCache::ReleaseIfLarge(const Picture* p) {
  if (size_t(p->width()) * size_t(p->height()) * 4 > KEEP_PIXELS_BYTES) p->ReleasePixels();
}

bool TextureCache::Settled(Entry& e, int w, int h) {
  bool before = false, now = false;
  for (const Asked& a : e.asked)
    if (a.width == w && a.height == h) {
      before = before || a.frame == _frame - 1;
      now = now || a.frame == _frame;
    }
  if (!now) e.asked.push_back({w, h, _frame});
  return before;
}

// The copy to stretch to w x h: the smallest at least that size, else the largest at least the
// picture's own size (more would add no detail).
TextureCache::Copy* TextureCache::Source(Entry& e, int w, int h, int ownW, int ownH) {
  Copy* best = nullptr;
  for (Copy& c : e.copies)
    if (c.width >= w && c.height >= h && (!best || c.width * c.height < best->width * best->height)) best = &c;
  if (best) return best;
  for (Copy& c : e.copies)
    if (c.width >= ownW && c.height >= ownH && (!best || c.width * c.height > best->width * best->height)) best = &c;
  return best;
}

TextureCache::Use TextureCache::Get(const Picture* p, int w, int h, bool grey) {
  if (!p || w <= 0 || h <= 0) return {};
  auto [it, added] = _entries.try_emplace(p->id());
  Entry& e = it->second;
  if (e.lastUsed != _frame) {  // the picture's first draw in this frame
    e.drawnBefore = e.lastUsed == _frame - 1;
    // Only the sizes of the frame before stay of interest.
    e.asked.erase(std::remove_if(e.asked.begin(), e.asked.end(), [&](const Asked& a) { return a.frame < _frame - 1; }),
                  e.asked.end());
  }
  bool otherSizeNow = e.lastUsed == _frame && !e.copies.empty();
  // A size not asked for in the frame before, while the picture was drawn then or is drawn
  // at another size now, is a moving one.
  bool moving = !Settled(e, w, h) && (e.drawnBefore || otherSizeNow);
  e.lastUsed = _frame;
  Copy* copy = nullptr;
  for (Copy& c : e.copies)
    if (c.width == w && c.height == h) copy = &c;
  if (!copy && moving) {
    copy = Source(e, w, h, p->width(), p->height());
    // A copy at the picture's own size holds all its detail: any moving size is stretched from it.
    if (!copy) copy = Build(e, p, p->width(), p->height(), grey);
  }
  if (!copy) copy = Build(e, p, w, h, grey);
  if (!copy) {
    if (e.copies.empty()) _entries.erase(it);
    return {};
  }
  copy->lastUsed = _frame;
  if (grey && !copy->grey) {
    if (SDL_Texture* t = Make(p, copy->width, copy->height, true)) {
      copy->grey = t;
      _bytes += size_t(copy->width) * size_t(copy->height) * 4;
      ReleaseIfLarge(p);
    }
  }
  SDL_Texture* t = grey ? copy->grey : copy->texture;
  if (!t) return {};
  return {t, w == copy->width && h == copy->height, e.opaque, !grey && copy->readable};
}

void TextureCache::EndFrame() {
  if (_bytes > _budget) {
    struct Old {
      long used;
      unsigned long long id;
      int w, h;
    };
    std::vector<Old> old;
    for (auto& [id, e] : _entries)
      for (const Copy& c : e.copies)
        if (c.lastUsed < _frame) old.push_back({c.lastUsed, id, c.width, c.height});
    std::sort(old.begin(), old.end(), [](const Old& a, const Old& b) { return a.used < b.used; });
    for (const Old& o : old) {
      if (_bytes <= _budget) break;
      Entry& e = _entries.at(o.id);
      auto c = std::find_if(e.copies.begin(), e.copies.end(),
                            [&](const Copy& k) { return k.width == o.w && k.height == o.h; });
      Free(*c);
      e.copies.erase(c);
      if (e.copies.empty()) _entries.erase(o.id);
    }
  }
  ++_frame;
}

#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/resources/Picture.h"

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [id, e] : _entries) Free(e);
  _entries.clear();
  _bytes = 0;
}

void TextureCache::Free(Entry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  if (e.grey) SDL_DestroyTexture(e.grey);
  e.texture = e.grey = nullptr;
}

size_t TextureCache::BytesOf(const Entry& e) {
  size_t one = size_t(e.width) * size_t(e.height) * 4;
  return (e.texture ? one : 0) + (e.grey ? one : 0);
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
    sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sized) {
      SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
      SDL_SoftStretchLinear(src, nullptr, sized, nullptr);
      src = sized;
    }
  }
  SDL_Texture* t = !grey && readable && p->opaque() ? MakeReadable(src) : nullptr;
  if (t && readable) *readable = true;
  if (!t) t = SDL_CreateTextureFromSurface(_renderer, src);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  if (sized) SDL_FreeSurface(sized);
  if (tmp) SDL_FreeSurface(tmp);
  return t;
}

// (Re)makes the entry's textures at w x h; the grey copy only when asked for now or held
// before. The pixels are decoded for it if they were released, and released again after.
bool TextureCache::Build(Entry& e, const Picture* p, int w, int h, bool grey) {
  bool wantGrey = grey || e.grey;
  bool readable = false;
  SDL_Texture* texture = Make(p, w, h, false, &readable);
  SDL_Texture* greyTexture = texture && wantGrey ? Make(p, w, h, true) : nullptr;
  if (!texture) return false;
  e.opaque = p->opaque();
  e.readable = readable;
  _bytes -= BytesOf(e);
  Free(e);
  e.texture = texture;
  e.grey = greyTexture;
  e.width = w;
  e.height = h;
  _bytes += BytesOf(e);
  ReleaseIfLarge(p);
  return true;
}

void TextureCache::ReleaseIfLarge(const Picture* p) {
  if (size_t(p->width()) * size_t(p->height()) * 4 > KEEP_PIXELS_BYTES) p->ReleasePixels();
}

void TextureCache::NoteAsked(Entry& e, int w, int h) {
  if (e.askedFrame == _frame) {
    e.askedMixed = e.askedMixed || w != e.askedWidth || h != e.askedHeight;
    return;
  }
  e.lastFrameSingle = e.askedFrame == _frame - 1 && !e.askedMixed && w == e.askedWidth && h == e.askedHeight;
  e.askedWidth = w;
  e.askedHeight = h;
  e.askedFrame = _frame;
  e.askedMixed = false;
}

TextureCache::Use TextureCache::Get(const Picture* p, int w, int h, bool grey) {
  if (!p || w <= 0 || h <= 0) return {};
  auto [it, added] = _entries.try_emplace(p->id());
  Entry& e = it->second;
  e.lastUsed = _frame;
  if (added || !e.texture) {
    if (!Build(e, p, w, h, grey)) {
      _entries.erase(it);
      return {};
    }
  } else {
    NoteAsked(e, w, h);
    // A single new size asked for two frames running has settled (the end of a tween, a
    // resize): make the texture at that size. One that keeps changing is stretched meanwhile.
    if ((w != e.width || h != e.height) && e.lastFrameSingle) Build(e, p, w, h, grey);
  }
  if (grey && !e.grey) {
    if (SDL_Texture* t = Make(p, e.width, e.height, true)) {
      e.grey = t;
      _bytes += size_t(e.width) * size_t(e.height) * 4;
      ReleaseIfLarge(p);
    }
  }
  SDL_Texture* t = grey ? e.grey : e.texture;
  if (!t) return {};
  return {t, w == e.width && h == e.height, e.opaque, !grey && e.readable};
}

void TextureCache::EndFrame() {
  if (_bytes > _budget) {
    std::vector<std::pair<long, unsigned long long>> old;
    for (auto& [id, e] : _entries)
      if (e.lastUsed < _frame) old.emplace_back(e.lastUsed, id);
    std::sort(old.begin(), old.end());
    for (auto& [used, id] : old) {
      if (_bytes <= _budget) break;
      Entry& e = _entries.at(id);
      _bytes -= BytesOf(e);
      Free(e);
      _entries.erase(id);
    }
  }
  ++_frame;
}

#include "engine/resources/Picture.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/resources/PictureDecoder.h"

namespace {
unsigned long long g_nextPictureId = 1;
}

Picture::Picture(SDL_Surface* surface, std::string name) : _name(std::move(name)), _id(g_nextPictureId++) {
  Adopt(surface);
  if (_surface) {
    _width = _surface->w;
    _height = _surface->h;
  }
}

Picture::Picture(std::string file, int width, int height, std::string name)
    : _file(std::move(file)), _name(std::move(name)), _width(width), _height(height), _id(g_nextPictureId++) {}

void Picture::Adopt(SDL_Surface* surface) const {
  // True-colour pixels without an alpha channel or a colour key (an RGB PNG) are opaque:
  // no need to look at them. Palette pictures may carry alpha in their palette.
  if (surface && surface->format->BytesPerPixel >= 3 && surface->format->Amask == 0 && !SDL_HasColorKey(surface))
    _opaque = 1;
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  _surface = surface;
}

SDL_Surface* Picture::surface() const {
  if (_surface || _decodeFailed || _file.empty()) return _surface;
  ++_decodes;
  // The file is checked again: it may have been replaced since its header was read.
  SDL_Surface* s = PictureDecoder::DecodeFile(_file, _name);
  // The header read at load promised this size; pixels of another size would be drawn wrongly.
  if (s && (s->w != _width || s->h != _height)) {
    Log::Warning("picture changed size since it was loaded: " + _name);
    SDL_FreeSurface(s);
    s = nullptr;
  }
  Adopt(s);
  _decodeFailed = !_surface;
  return _surface;
}

Picture::~Picture() {
  if (_surface) SDL_FreeSurface(_surface);
}

std::shared_ptr<Picture> Picture::FromBytes(const void* data, size_t size, const std::string& name, bool jpeg) {
  using F = PictureDecoder::Formats;
  SDL_Surface* s = PictureDecoder::DecodeBytes(data, size, name, nullptr, jpeg ? F::PngOrJpeg : F::Png);
  return s ? std::make_shared<Picture>(s, name) : nullptr;
}

std::shared_ptr<Picture> Picture::Solid(int width, int height, unsigned argb, const std::string& name) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, argb);
  return std::make_shared<Picture>(s, name);
}

bool Picture::opaque() const {
  if (_opaque >= 0) return _opaque == 1;
  SDL_Surface* s = surface();
  if (!s) return false;
  bool all = true;
  for (int y = 0; y < s->h && all; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) {
        all = false;
        break;
      }
  }
  _opaque = all ? 1 : 0;
  return all;
}

bool Picture::ReleasePixels() const {
  if (!_surface || _file.empty()) return false;
  SDL_FreeSurface(_surface);
  _surface = nullptr;
  return true;
}

unsigned Picture::PixelAt(int x, int y) const {
  if (!surface() || x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  const auto* row = static_cast<const unsigned char*>(_surface->pixels) + y * _surface->pitch;
  return reinterpret_cast<const Uint32*>(row)[x];
}

#include "engine/render/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/SafeFile.h"

namespace {
void EnsurePng() {
  if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) Log::Warning(std::string("PNG support: ") + IMG_GetError());
}
void EnsureVideo() {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    Log::Error(std::string("video could not start: ") + SDL_GetError());
  EnsurePng();
}
}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::Window(const std::string& title, int w, int h, bool resizable) {
  EnsureVideo();
  const char* pick = std::getenv("ZK_RENDERER");
  bool accelerated = pick && std::strcmp(pick, "accelerated") == 0;
  // Without this hint SDL routes the software renderer's presents through the GL driver.
  if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Without a display SDL falls back to drivers that show nothing, and the game would run with
  // no window at all. Those drivers count only when asked for by name (the tests do).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  bool invisible = !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  if (invisible && !(asked && *asked)) {
    Log::Error(std::string("no display to open a window on (video driver: ") + (driver ? driver : "none") + ")");
    return Offscreen(w, h);
  }
  std::unique_ptr<RenderTarget> t(new RenderTarget());
  Uint32 flags = SDL_WINDOW_SHOWN | (resizable ? SDL_WINDOW_RESIZABLE : 0);
  t->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!t->_window) {
    Log::Error(std::string("window could not be created: ") + SDL_GetError() + "; drawing offscreen");
    return Offscreen(w, h);
  }
  t->MakeWindowRenderer(accelerated ? Drawing::SdlAccelerated : Drawing::OwnSurface);
  SDL_GetWindowSize(t->_window, &t->_width, &t->_height);
  return t;
}

std::unique_ptr<RenderTarget> RenderTarget::Offscreen(int w, int h) {
  // A software surface needs no video device: headless runs work with no display at all.
  EnsurePng();
  std::unique_ptr<RenderTarget> t(new RenderTarget());
  t->Resize(w, h);
  return t;
}

void RenderTarget::MakeWindowRenderer(Drawing how) {
  if (_renderer) SDL_DestroyRenderer(_renderer);
  _renderer = nullptr;
  _surface = nullptr;
  _windowSurface = false;
  ++_generation;
  if (how == Drawing::OwnSurface) {
    SDL_Surface* s = SDL_GetWindowSurface(_window);
    _renderer = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (_renderer) {
      _surface = s;
      _windowSurface = true;
      return;
    }
    Log::Warning(std::string("the window's surface cannot be drawn on (") + SDL_GetError() +
                 "); drawing through SDL's window renderer");
    how = Drawing::SdlSoftware;
  }
  _renderer = SDL_CreateRenderer(_window, -1, how == Drawing::SdlAccelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
  if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, 0);
  if (!_renderer) Log::Error(std::string("renderer could not be created: ") + SDL_GetError());
}

RenderTarget::~RenderTarget() {
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_surface && !_windowSurface) SDL_FreeSurface(_surface);
  if (_window) SDL_DestroyWindow(_window);
}

void RenderTarget::Resize(int w, int h) {
  if (_window) {
    SDL_GetWindowSize(_window, &_width, &_height);
    // SDL makes the window's surface anew for its new size: draw into the new one.
    if (_windowSurface && (_surface->w != _width || _surface->h != _height)) MakeWindowRenderer(Drawing::OwnSurface);
    return;
  }
  w = w < 1 ? 1 : w;
  h = h < 1 ? 1 : h;
  if (_surface && w == _width && h == _height) return;
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
  _surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  _renderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
  if (!_renderer) Log::Error(std::string("offscreen target could not be created: ") + SDL_GetError());
  _width = w;
  _height = h;
  ++_generation;
}

void RenderTarget::Present() {
  if (!_renderer) return;
  SDL_RenderPresent(_renderer);
  if (!_windowSurface) return;
  if (SDL_UpdateWindowSurface(_window) == 0) {
    _failedPresents = 0;
    return;
  }
  // The surface is no longer the window's (a size change not yet seen): the next frame draws
  // into the new one. If even a fresh surface cannot be shown, SDL's own renderer takes over.
  if (++_failedPresents < 3) {
    Log::Info(std::string("frame not shown, the window's surface is taken again: ") + SDL_GetError());
    MakeWindowRenderer(Drawing::OwnSurface);
  } else {
    Log::Warning(std::string("frames cannot be shown on the window's surface (") + SDL_GetError() +
                 "); drawing through SDL's window renderer");
    MakeWindowRenderer(Drawing::SdlSoftware);
  }
}

SDL_Surface* RenderTarget::ReadPixels() const {
  if (!_renderer) return nullptr;
  // The conversion makes a new surface even when the format is the same, so the caller owns a copy
  // in both branches.
  if (_surface) return SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
  // On failure the new surface is freed here, and the caller gets null rather than a blank
  // picture.
  if (s && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
    Log::Warning(std::string("screen could not be read: ") + SDL_GetError());
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool RenderTarget::SavePng(const std::string& path) const {
  SDL_Surface* s = ReadPixels();
  if (!s) return false;
  std::string encodeError;
  SafeFile::Result r = SafeFile::ReplaceWith(path, [&](std::FILE* file) {
    SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
    bool encoded = out && IMG_SavePNG_RW(s, out, 1) == 0;
    if (!encoded) encodeError = IMG_GetError();
    return encoded;
  });
  SDL_FreeSurface(s);
  if (!r.ok)
    Log::Warning("screenshot could not be written: " + r.error + (encodeError.empty() ? "" : " (" + encodeError + ")"));
  return r.ok;
}

#pragma once
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

// Where frames go: an SDL window with its renderer (software by default, as the cheapest
// path without a GPU; ZK_RENDERER=accelerated picks the GPU one), or an offscreen
// software surface for headless runs and screenshots. Both are drawn by the same code.
// The software renderer draws into a surface this target holds (the window's own surface,
// shown with SDL_UpdateWindowSurface), so the UI renderer may also draw into its pixels.
class RenderTarget {
 public:
  static std::unique_ptr<RenderTarget> Window(const std::string& title, int width, int height, bool resizable);
  static std::unique_ptr<RenderTarget> Offscreen(int width, int height);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  SDL_Renderer* renderer() const { return _renderer; }
  SDL_Window* window() const { return _window; }
  bool offscreen() const { return _window == nullptr; }
  // The pixels the renderer draws into, or null (the GPU renderer). Flush the renderer's
  // queued commands before touching them.
  SDL_Surface* surface() const { return _surface; }
  int width() const { return _width; }
  int height() const { return _height; }
  // Bumped whenever the renderer is replaced (offscreen resize): textures must be rebuilt.
  int generation() const { return _generation; }

  // Window: reads the new size after a resize event (and takes the window's new surface).
  // Offscreen: makes a new surface.
  void Resize(int width, int height);
  void Present();
  // What the player sees, as a PNG.
  bool SavePng(const std::string& path) const;
  // A copy of the last frame (ARGB8888); the caller frees it.
  SDL_Surface* ReadPixels() const;

 private:
  RenderTarget() = default;
  enum class Drawing { OwnSurface, SdlSoftware, SdlAccelerated };
  // A new renderer for the window: software into the window's surface where SDL gives one,
  // else SDL's window renderer. Textures of the old one are gone (the generation moves).
  void MakeWindowRenderer(Drawing how);
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SDL_Surface* _surface = nullptr;  // offscreen: owned; window: the window's, SDL frees it
  bool _windowSurface = false;
  int _failedPresents = 0;
  int _width = 0, _height = 0;
  int _generation = 0;
};

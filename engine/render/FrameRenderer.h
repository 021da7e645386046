#pragma once
#include <memory>
#include <string>

class FontLibrary;
class GameObject;
class RenderTarget;
class UiRenderer;

// The drawing half of the app's UI: the fonts (also the text measure of every Text) and
// the renderer that draws a scene's tree onto the target. Owned by the app's UiSystem
// next to the target it draws on; the app loop, screenshots and benchmarks call Render.
class FrameRenderer {
 public:
  explicit FrameRenderer(RenderTarget& target);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Draws and presents when something changed since the last frame drawn (or when
  // forced); returns whether it drew.
  bool Render(GameObject& sceneRoot, bool force);
  // Draws what changed, then writes the target's pixels as a PNG.
  bool Screenshot(GameObject& sceneRoot, const std::string& pngPath);
  // The next Render draws even if nothing changed (resized or exposed window).
  void Invalidate();

 private:
  RenderTarget& _target;
  std::unique_ptr<FontLibrary> _fonts;
  std::unique_ptr<UiRenderer> _renderer;
};

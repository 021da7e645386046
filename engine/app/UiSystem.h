#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/KeyResponder.h"
#include "engine/scene/StageHook.h"

union SDL_Event;
class EventSystem;
class FrameRenderer;
class PointerInput;
class RenderTarget;
class Scene;

// The app's window on one scene: owns the window (or the offscreen target), the frame
// renderer and the scene's pointer input, and translates the SDL events the app loop
// pumps into pointer input, resizes and redraws. main and the test harness make one per
// run; the app loop feeds it events, runs the scene frame, then calls Render. The
// automation finds and taps through a UiProbe on its input.
class UiSystem {
 public:
  // The sides a surface may have, in pixels, at start and on a resize: a 4096×4096 surface
  // is 64 MiB of pixels; far larger ones fail late, inside the renderer.
  static constexpr int MIN_SIDE = 120;
  static constexpr int MAX_SIDE = 4096;

  struct Options {
    int width = 450;
    int height = 800;
    bool offscreen = false;  // headless: draw into a software surface
    bool resizable = true;
    std::string title = "Zuiketsu";
  };

  explicit UiSystem(const Options& options);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Adds the pointer-event and end-of-frame steps to the scene, for as long as this
  // UiSystem lives. Call once.
  void Attach(Scene& scene);
  void HandleSdlEvent(const SDL_Event& event);
  // Draws and presents when something changed since the last frame drawn (or when forced);
  // returns whether it drew.
  bool Render(bool force = false);
  bool Screenshot(const std::string& pngPath);
  // A key the player pressed (the window's key events and the automation come here): F11
  // and Alt+Enter switch full screen at once; any other key goes, at the next frame's
  // pointer-event step, to the scene's KeyResponder, and the control it names is pressed.
  void PressKey(const KeyPress& press);
  // Full screen on the desktop (the window's own size is kept for its return); an offscreen
  // surface only records the switch.
  void ToggleFullScreen();
  bool fullScreen() const { return _fullScreen; }
  // The paths of the controls keys pressed since the last call (the automation reports them).
  std::vector<std::string> TakeKeyPresses();
  // Offscreen: new size. Window: sets the window's size.
  void Resize(int width, int height);
  int width() const;
  int height() const;

  // Null until Attach.
  PointerInput* input() const { return _input.get(); }
  EventSystem* events() const;
  RenderTarget& target() const { return *_target; }

 private:
  void ScreenResized();
  void DispatchKeys();

  std::unique_ptr<RenderTarget> _target;
  std::unique_ptr<FrameRenderer> _renderer;
  std::unique_ptr<PointerInput> _input;
  Scene* _scene = nullptr;
  std::vector<KeyPress> _keys;  // pressed since the last pointer-event step
  std::vector<std::string> _keyPressed;
  bool _fullScreen = false;
  bool _touchDown = false;  // a finger is down: ignore the mouse events SDL makes from it
  // Last, so the steps leave the scene before what they use goes.
  StageHook _pointerStep;
  StageHook _endOfFrame;
};

/*
 * Ties one SDL window or offscreen surface to a scene, its pointer input and its frame renderer.
 * HandleSdlEvent passes mouse and touch to PointerInput straight away, while keys wait in _keys
 * until the scene's pointer-event stage. A size change goes to the render target first, and
 * ScreenResized then copies the target's size to Screen and the input. Before Attach there is no
 * scene or input, so pointer events are ignored and Render draws nothing.
 */
#include "engine/app/UiSystem.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerInput.h"

UiSystem::UiSystem(const Options& o) {
  _target = o.offscreen ? RenderTarget::Offscreen(o.width, o.height)
                        : RenderTarget::Window(o.title, o.width, o.height, o.resizable);
  _renderer = std::make_unique<FrameRenderer>(*_target);
  Screen::width = _target->width();
  Screen::height = _target->height();
  SDL_DisplayMode mode;
  // The resolution is that of display 0; an offscreen target, or a display SDL cannot query,
  // reports the target's own size.
  if (_target->window() && SDL_GetCurrentDisplayMode(0, &mode) == 0)
    Screen::currentResolution = {mode.w, mode.h};
  else
    Screen::currentResolution = {_target->width(), _target->height()};
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
UiSystem::~UiSystem() = default;

void UiSystem::Attach(Scene& scene) {
  _scene = &scene;
  _input = std::make_unique<PointerInput>(scene, _target->width(), _target->height());
  _pointerStep = scene.AddStageHook(Scene::Stage::PointerEvents, [this] {
    DispatchKeys();
    _input->Process();
  });
  _endOfFrame = scene.AddStageHook(Scene::Stage::Late, [] { Input::EndFrame(); });
}

int UiSystem::width() const { return _target->width(); }
int UiSystem::height() const { return _target->height(); }
EventSystem* UiSystem::events() const { return _input ? &_input->events() : nullptr; }

void UiSystem::ScreenResized() {
  Screen::width = _target->width();
  Screen::height = _target->height();
  // What was drawn at the old size no longer fits, so the next Render has to draw even if the
  // scene has not changed.
  _renderer->Invalidate();
  if (_input) _input->SetScreenSize(_target->width(), _target->height());
}

void UiSystem::PressKey(const KeyPress& press) {
  bool enter = press.key == SDLK_RETURN || press.key == SDLK_KP_ENTER;
  if (press.key == SDLK_F11 || (enter && press.alt)) {
    ToggleFullScreen();
    return;
  }
  _keys.push_back(press);
}

void UiSystem::DispatchKeys() {
  std::vector<KeyPress> keys;
  // Taking the whole list first lets a control's handler queue another key without disturbing the
  // loop below; that key waits for the next step.
  keys.swap(_keys);
  if (!_scene || !_input) return;
  // The responder is looked up again for each key, since the control pressed by one key may change
  // the scene for the next. A path is recorded only when Press accepts the control.
  for (const KeyPress& k : keys)
    if (auto* responder = _scene->FindObjectOfType<KeyResponder>())
      if (GameObject* control = responder->ControlForKey(k); control && _input->Press(control))
        _keyPressed.push_back(control->Path());
}

std::vector<std::string> UiSystem::TakeKeyPresses() {
  std::vector<std::string> out;
  out.swap(_keyPressed);
  return out;
}

void UiSystem::ToggleFullScreen() {
  _fullScreen = !_fullScreen;
  if (SDL_Window* w = _target->window()) {
    if (SDL_SetWindowFullscreen(w, _fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      Log::Warning(std::string("full screen could not be switched: ") + SDL_GetError());
      // The flag was flipped before the attempt, so after a failure it is read back from the
      // window.
      _fullScreen = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }
  }
  Log::Info(_fullScreen ? "full screen" : "windowed");
}

void UiSystem::HandleSdlEvent(const SDL_Event& e) {
  float h = float(_target->height());
  // SDL counts y down from the top, the UI up from the bottom: in a target 800 pixels high, mouse
  // y 100 becomes 700. Finger positions come as fractions of the window, so y 0.25 becomes 600.
  auto mouse = [&](int x, int y) { return Vector2{float(x), h - float(y)}; };
  auto finger = [&](float x, float y) { return Vector2{x * _target->width(), h - y * h}; };
  PointerInput* in = _input.get();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (in && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        in->Down(mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (in && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        in->Up(mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (in && e.motion.which != SDL_TOUCH_MOUSEID) in->Move(mouse(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      if (in) in->Scroll(mouse(x, y), {float(e.wheel.x), float(e.wheel.y)});
      break;
    }
    case SDL_FINGERDOWN:
      if (in && !_touchDown) in->Down(finger(e.tfinger.x, e.tfinger.y));
      _touchDown = true;
      break;
    case SDL_FINGERMOTION:
      if (in && _touchDown) in->Move(finger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (in && _touchDown) in->Up(finger(e.tfinger.x, e.tfinger.y));
      _touchDown = false;
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) PressKey({int(e.key.keysym.sym), (e.key.keysym.mod & KMOD_ALT) != 0});
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          _target->Resize(e.window.data1, e.window.data2);
          ScreenResized();
          break;
        case SDL_WINDOWEVENT_EXPOSED: _renderer->Invalidate(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          // The release may never arrive once the window has lost focus, so the press under way is
          // given up.
          if (in) in->Cancel();
          _touchDown = false;
          break;
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (in) in->Cancel();
      break;
    default: break;
  }
}

bool UiSystem::Render(bool force) { return _scene ? _renderer->Render(_scene->root(), force) : false; }

bool UiSystem::Screenshot(const std::string& path) {
  if (!_scene) return _target->SavePng(path);
  return _renderer->Screenshot(_scene->root(), path);
}

void UiSystem::Resize(int w, int h) {
  if (_target->window()) SDL_SetWindowSize(_target->window(), w, h);
  _target->Resize(w, h);
  // A window's resolution is its display's, which a resize leaves alone; offscreen, the surface is
  // the whole screen.
  if (!_target->window()) Screen::currentResolution = {_target->width(), _target->height()};
  ScreenResized();
  if (_input) _input->UpdateCanvases();
}

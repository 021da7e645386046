/*
 * Joins the window or offscreen target, the fonts, the renderer and one scene's event system. SDL
 * events and automation calls both end in Down, Move and Up, which tell Input at once and queue
 * the same point for the EventSystem. The queue is worked off in the scene's PointerEvents stage,
 * after the canvases have taken the target's size. Points inside are screen pixels with y up, so
 * SDL and reference coordinates are converted on entry. Attach must come before anything that
 * needs the scene; until then rendering and lookups do nothing.
 */
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/UiRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWalk.h"

UiSystem::UiSystem(const Options& o) {
  _target = o.offscreen ? RenderTarget::Offscreen(o.width, o.height)
                        : RenderTarget::Window(o.title, o.width, o.height, o.resizable);
  _fonts = std::make_unique<FontLibrary>();
  // From here on all text layout measures with these fonts instead of the estimate.
  TextMetrics::SetCurrent(_fonts.get());
  // The renderer is given references to the target and the fonts, so both are made first; the
  // order of the members destroys it before them.
  _renderer = std::make_unique<UiRenderer>(*_target, *_fonts);
  Screen::width = _target->width();
  Screen::height = _target->height();
  SDL_DisplayMode mode;
  // A window reports the mode of the first display; offscreen, or when SDL gives no mode, the
  // target's own size stands in.
  if (_target->window() && SDL_GetCurrentDisplayMode(0, &mode) == 0)
    Screen::currentResolution = {mode.w, mode.h};
  else
    Screen::currentResolution = {_target->width(), _target->height()};
}

UiSystem::~UiSystem() {
  // Runs before the fonts are destroyed, so the current metrics never point at a dead object.
  // Metrics that someone else has installed since are left alone.
  if (&TextMetrics::Current() == _fonts.get()) TextMetrics::SetCurrent(nullptr);
}

void UiSystem::Attach(Scene& scene) {
  _scene = &scene;
  _events = std::make_unique<EventSystem>(scene);
  // The hook captures this, so the scene must not run a frame after the UiSystem is gone. Canvases
  // are sized first because hit tests depend on their scale.
  scene.AddStageHook(Scene::Stage::PointerEvents, [this] {
    UpdateCanvases();
    _events->Process();
  });
  // Input's per-frame state is closed in the Late stage, after the pointer events of the frame.
  scene.AddStageHook(Scene::Stage::Late, [] { Input::EndFrame(); });
}

int UiSystem::width() const { return _target->width(); }
int UiSystem::height() const { return _target->height(); }

void UiSystem::UpdateCanvases() const {
  if (!_scene) return;
  for (Canvas* c : UiWalk::RootCanvases(_scene->root()))
    c->SetScreenSize({float(_target->width()), float(_target->height())});
}

void UiSystem::Down(Vector2 s) {
  Input::PointerDown(s);
  if (_events) _events->QueueDown(s);
}
void UiSystem::Move(Vector2 s) {
  Input::PointerMove(s);
  if (_events) _events->QueueMove(s);
}
void UiSystem::Up(Vector2 s) {
  Input::PointerUp(s);
  if (_events) _events->QueueUp(s);
}

void UiSystem::HandleSdlEvent(const SDL_Event& e) {
  float h = float(_target->height());
  // SDL counts y down from the top: in a window 800 high, y 100 becomes 700. Fingers come as
  // fractions of the window, so 0.25 of that height becomes 600.
  auto mouse = [&](int x, int y) { return Vector2{float(x), h - float(y)}; };
  auto finger = [&](float x, float y) { return Vector2{x * _target->width(), h - y * h}; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also makes mouse events from touches; they are skipped here because the finger events
      // below already report the press.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) Down(mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) Up(mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) Move(mouse(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // The wheel goes to the event queue only, at the position SDL last knew for the mouse.
      if (_events) _events->QueueScroll(mouse(x, y), {float(e.wheel.x), float(e.wheel.y)});
      break;
    }
    case SDL_FINGERDOWN:
      // While a finger is down, a further one does not start a second press.
      if (!_touchDown) Down(finger(e.tfinger.x, e.tfinger.y));
      _touchDown = true;
      break;
    case SDL_FINGERMOTION:
      if (_touchDown) Move(finger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (_touchDown) Up(finger(e.tfinger.x, e.tfinger.y));
      _touchDown = false;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          // Screen is read back from the target after its resize, and the renderer is told to draw
          // again even if no element changed.
          _target->Resize(e.window.data1, e.window.data2);
          Screen::width = _target->width();
          Screen::height = _target->height();
          _renderer->Invalidate();
          break;
        case SDL_WINDOWEVENT_EXPOSED: _renderer->Invalidate(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          // Both sides must drop the press, since the release may never arrive once the window has
          // lost focus.
          Input::CancelPointer();
          if (_events) _events->QueueCancel();
          _touchDown = false;
          break;
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      Input::CancelPointer();
      if (_events) _events->QueueCancel();
      break;
    default: break;
  }
}

bool UiSystem::Render(bool force) { return _scene ? _renderer->Render(_scene->root(), force) : false; }

bool UiSystem::Screenshot(const std::string& path) {
  // Draws pending changes first, so the saved picture shows the present state of the scene.
  Render(false);
  return _target->SavePng(path);
}

void UiSystem::Resize(int w, int h) {
  if (_target->window()) SDL_SetWindowSize(_target->window(), w, h);
  _target->Resize(w, h);
  Screen::width = _target->width();
  Screen::height = _target->height();
  // Only an offscreen target changes the reported resolution; a window leaves the display's value
  // in place.
  if (!_target->window()) Screen::currentResolution = {_target->width(), _target->height()};
  _renderer->Invalidate();
  UpdateCanvases();
}

namespace {
Canvas* FirstCanvas(Scene* scene) {
  if (!scene) return nullptr;
  auto canvases = UiWalk::RootCanvases(scene->root());
  return canvases.empty() ? nullptr : canvases.front();
}
}  // namespace

// Sizes the canvases first, so the result is right even between a resize and the next frame. With
// no canvas, one reference unit counts as one pixel and only y is flipped.
Vector2 UiSystem::ReferenceToScreen(Vector2 ref) const {
  UpdateCanvases();
  Canvas* c = FirstCanvas(_scene);
  if (!c) return {ref.x, float(_target->height()) - ref.y};
  return c->CanvasToScreen(c->ReferenceToCanvas(ref));
}

Vector2 UiSystem::ScreenToReference(Vector2 s) const {
  UpdateCanvases();
  Canvas* c = FirstCanvas(_scene);
  if (!c) return {s.x, float(_target->height()) - s.y};
  return c->CanvasToReference(c->ScreenToCanvas(s));
}

void UiSystem::PointerDown(Vector2 ref) { Down(ReferenceToScreen(ref)); }
void UiSystem::PointerMove(Vector2 ref) { Move(ReferenceToScreen(ref)); }
void UiSystem::PointerUp(Vector2 ref) { Up(ReferenceToScreen(ref)); }

GameObject* UiSystem::Resolve(const std::string& path) const {
  if (!_scene || path.empty()) return nullptr;
  // A path from the root wins; the search by bare name is tried only for a string without a slash.
  if (GameObject* go = _scene->root().Find(path)) return go;
  return path.find('/') == std::string::npos ? _scene->FindByName(path, true) : nullptr;
}

bool UiSystem::TapObject(const std::string& path) {
  ObjectInfo info = Find(path);
  if (!info.exists || !info.activeInHierarchy) return false;
  Vector2 centre = info.reference.center();
  Vector2 screen = ReferenceToScreen(centre);
  GameObject* target = Resolve(path);
  GameObject* hit = _events ? _events->Raycast(screen) : nullptr;
  bool ok = false;
  // Climbs from the element hit to its ancestors, so a tap on a button's label counts as a tap on
  // the button.
  for (GameObject* g = hit; g && !ok; g = g->parent()) ok = g == target;
  // The press is queued even when something else covers the target, as a real finger would do; the
  // return value tells the difference. Clicks follow at the next pointer-event step, not before
  // this returns.
  Down(screen);
  Up(screen);
  return ok;
}

UiSystem::ObjectInfo UiSystem::Find(const std::string& path) const {
  ObjectInfo info;
  GameObject* go = Resolve(path);
  if (!go) return info;
  info.exists = true;
  info.activeInHierarchy = go->activeInHierarchy();
  UpdateCanvases();
  if (auto* t = go->GetComponent<Text>()) info.text = t->text;
  if (auto* im = go->GetComponent<Image>(); im && im->sprite()) info.picture = im->sprite()->name;
  if (auto* raw = go->GetComponent<RawImage>(); raw && raw->texture) info.picture = raw->texture->name();
  UiNode n;
  // Without a node the object has no place on a canvas: the rectangles stay empty and alpha 0
  // marks it as not visible, while text and picture are already filled in.
  if (!UiWalk::NodeOf(go, n)) {
    info.alpha = 0;
    return info;
  }
  auto* g = go->GetComponent<Graphic>();
  // A colour alpha of 0.5 under groups at 0.8 gives 0.4.
  info.alpha = n.groupAlpha * (g ? g->color.a : 1.0f);
  Canvas* canvas = Canvas::RootOf(go);
  Vector2 tl = canvas->CanvasToReference({n.rect.x, n.rect.yMax()});
  info.reference = {tl.x, tl.y, n.rect.width, n.rect.height};
  Vector2 s0 = canvas->CanvasToScreen({n.rect.x, n.rect.yMax()});
  Vector2 s1 = canvas->CanvasToScreen({n.rect.xMax(), n.rect.y});
  float h = float(_target->height());
  // Flips back to y down: at height 800, a top of 700 and a bottom of 650 give y 100 and height
  // 50.
  info.windowPixels = {s0.x, h - s0.y, s1.x - s0.x, s0.y - s1.y};
  return info;
}

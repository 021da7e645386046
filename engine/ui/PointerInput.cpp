/*
 * Feeds screen points to Input at once and to the event system's queue, which Process dispatches
 * later. Canvas mapping depends on the window size, so Process, CentreOf and the coordinate
 * conversions push the stored size to the root canvases before using them. Press builds on
 * CentreOf and Hits to simulate a tap.
 */
#include "engine/ui/PointerInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiWalk.h"

PointerInput::PointerInput(Scene& scene, int w, int h)
    : _scene(scene), _events(std::make_unique<EventSystem>(scene)), _width(w), _height(h) {}

PointerInput::~PointerInput() = default;

void PointerInput::Process() {
  // Must come before the dispatch, whose raycasts map screen points through the canvases.
  UpdateCanvases();
  _events->Process();
}

void PointerInput::SetScreenSize(int w, int h) {
  _width = w;
  _height = h;
}

void PointerInput::UpdateCanvases() const {
  for (Canvas* c : UiWalk::RootCanvases(_scene.root())) c->SetScreenSize({float(_width), float(_height)});
}

void PointerInput::Down(Vector2 s) {
  Input::PointerDown(s);
  _events->QueueDown(s);
}
void PointerInput::Move(Vector2 s) {
  Input::PointerMove(s);
  _events->QueueMove(s);
}
void PointerInput::Up(Vector2 s) {
  Input::PointerUp(s);
  _events->QueueUp(s);
}
void PointerInput::Scroll(Vector2 s, Vector2 wheel) { _events->QueueScroll(s, wheel); }
void PointerInput::Cancel() {
  Input::CancelPointer();
  _events->QueueCancel();
}

bool PointerInput::CentreOf(const GameObject* go, Vector2& screen) const {
  UiNode n;
  if (!go || !go->activeInHierarchy()) return false;
  UpdateCanvases();
  if (!UiWalk::NodeOf(go, n)) return false;
  Canvas* canvas = Canvas::RootOf(go);
  if (!canvas) return false;
  // The node's rectangle is in canvas space, so its centre still has to be mapped to window
  // pixels. On failure `screen` is left untouched.
  screen = canvas->CanvasToScreen({n.rect.x + n.rect.width / 2, n.rect.y + n.rect.height / 2});
  return true;
}

bool PointerInput::Hits(Vector2 screen, const GameObject* target) const {
  for (GameObject* g = _events->Raycast(screen); g; g = g->parent())
    if (g == target) return true;
  return false;
}

bool PointerInput::Press(GameObject* control) {
  Vector2 screen;
  // CentreOf runs first because it fills `screen` and sizes the canvases that Hits raycasts
  // through; Hits does not size them itself.
  if (!CentreOf(control, screen) || !Hits(screen, control)) return false;
  // Both are only queued, so the control's handlers run at the next Process, not before this
  // returns.
  Down(screen);
  Up(screen);
  return true;
}

namespace {
Canvas* FirstCanvas(Scene& scene) {
  auto canvases = UiWalk::RootCanvases(scene.root());
  return canvases.empty() ? nullptr : canvases.front();
}
}  // namespace

Vector2 PointerInput::ReferenceToScreen(Vector2 ref) const {
  UpdateCanvases();
  Canvas* c = FirstCanvas(_scene);
  // With no canvas only the y axis is flipped, without scaling: at a height of 1334, reference y
  // 100 becomes 1234.
  if (!c) return {ref.x, float(_height) - ref.y};
  return c->CanvasToScreen(c->ReferenceToCanvas(ref));
}

Vector2 PointerInput::ScreenToReference(Vector2 s) const {
  UpdateCanvases();
  Canvas* c = FirstCanvas(_scene);
  if (!c) return {s.x, float(_height) - s.y};
  return c->CanvasToReference(c->ScreenToCanvas(s));
}

/*
 * Turns queued raw pointer input into handler calls on scene objects. Process takes the queue in
 * order; the functions it dispatches to raycast for the object under the pointer, pick handlers by
 * walking up from it, and call them with the shared _data record. The press, click, drag and hover
 * targets stay in _data between events as raw pointers, so Process brackets each event with
 * ForgetDestroyed and Remember, which pair them with life tokens. A press fixes its targets in
 * OnDown; OnMove may turn it into a drag, and OnUp or OnCancel ends it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/UiWalk.h"

// A disabled handler is passed over, so an ancestor with an enabled one of the same type takes the
// event instead.
template <class H>
GameObject* EventSystem::FindHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->parent())
    for (auto& c : g->components())
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return g;
  return nullptr;
}

template <class H, class F>
void EventSystem::Execute(GameObject* go, F&& f) {
  if (!go) return;
  // Works from a copied list, since a handler may add components while the loop runs; the life
  // token ends the loop once a handler has destroyed the object itself.
  std::vector<Component*> comps;
  for (auto& c : go->components()) comps.push_back(c.get());
  std::weak_ptr<void> life = go->LifeToken();
  for (Component* c : comps) {
    if (life.expired()) return;
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) f(*h);
  }
}

EventSystem::EventSystem(Scene& scene) : _scene(scene) {}

void EventSystem::QueueDown(Vector2 p) { _queue.push_back({Kind::Down, p, {}}); }
void EventSystem::QueueMove(Vector2 p) { _queue.push_back({Kind::Move, p, {}}); }
void EventSystem::QueueUp(Vector2 p) { _queue.push_back({Kind::Up, p, {}}); }
void EventSystem::QueueScroll(Vector2 p, Vector2 wheel) { _queue.push_back({Kind::Scroll, p, wheel}); }
void EventSystem::QueueCancel() { _queue.push_back({Kind::Cancel, {}, {}}); }

void EventSystem::Process() {
  // Taking the queue out first means input queued by a handler waits for the next Process call
  // instead of growing the list being looped over.
  auto queue = std::move(_queue);
  _queue.clear();
  for (const Raw& r : queue) {
    ForgetDestroyed();
    switch (r.kind) {
      case Kind::Down: OnDown(r.position); break;
      case Kind::Move: OnMove(r.position); break;
      case Kind::Up: OnUp(r.position); break;
      case Kind::Scroll: OnScroll(r.position, r.wheel); break;
      case Kind::Cancel: OnCancel(); break;
    }
    Remember();
  }
}

void EventSystem::Remember() {
  auto life = [](GameObject* g) { return g ? g->LifeToken() : std::weak_ptr<void>(); };
  _pressLife = life(_data.pointerPress);
  _clickLife = life(_data.pointerClick);
  _dragLife = life(_data.pointerDrag);
  _hoverLife = life(_data.hovered);
}

void EventSystem::ForgetDestroyed() {
  auto check = [](GameObject*& g, const std::weak_ptr<void>& life) {
    // The token is tested first, because destroyQueued may only be called on an object that still
    // exists. An object merely queued for destruction is dropped too.
    if (g && (life.expired() || g->destroyQueued())) g = nullptr;
  };
  check(_data.pointerPress, _pressLife);
  check(_data.pointerClick, _clickLife);
  check(_data.pointerDrag, _dragLife);
  check(_data.hovered, _hoverLife);
  // Has no life token, so it is not carried into the next event; down, move and up set it again
  // from a fresh raycast.
  _data.raycastHit = nullptr;
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
  auto canvases = UiWalk::RootCanvases(_scene.root());
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* canvas = *it;
    Vector2 p = canvas->ScreenToCanvas(screen);
    // The renderer clips every canvas to its own rectangle: what lies past it (dialogs parked
    // below the canvas, the letterbox bars) is not on screen and takes no taps.
    if (!canvas->transform().rect().Contains(p)) continue;
    // Overwritten by each later match, so within a canvas the last matching node in walk order
    // wins.
    GameObject* hit = nullptr;
    UiWalk::Walk(*canvas, [&](const UiNode& n) {
      if (n.clipped && !n.clip.Contains(p)) return true;  // children are clipped as well
      if (!n.blocksRaycasts) return true;
      for (auto& c : n.object->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->enabled() && g->raycastTarget && n.rect.Contains(p)) {
          hit = n.object;
          break;
        }
      }
      return true;
    });
    if (hit) return hit;
  }
  return nullptr;
}

void EventSystem::UpdateHover(GameObject* target) {
  if (target == _data.hovered) return;
  // Exit everything on the old chain that is not on the new one, then enter the new part.
  std::vector<GameObject*> newChain;
  for (GameObject* g = target; g; g = g->parent()) newChain.push_back(g);
  // Ancestors shared by both chains get neither event: moving from A to B under the same panel
  // exits A and enters B, and the panel hears nothing. Exits run from the innermost object
  // outwards, enters from the outermost inwards.
  for (GameObject* g = _data.hovered; g; g = g->parent()) {
    if (std::find(newChain.begin(), newChain.end(), g) != newChain.end()) break;
    Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(_data); });
  }
  std::vector<GameObject*> oldChain;
  for (GameObject* g = _data.hovered; g; g = g->parent()) oldChain.push_back(g);
  std::vector<GameObject*> enter;
  for (GameObject* g : newChain) {
    if (std::find(oldChain.begin(), oldChain.end(), g) != oldChain.end()) break;
    enter.push_back(g);
  }
  // Changed between the two passes, so exit handlers still see the old object in _data.hovered and
  // enter handlers see the new one.
  _data.hovered = target;
  for (auto it = enter.rbegin(); it != enter.rend(); ++it)
    Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(_data); });
}

void EventSystem::OnDown(Vector2 p) {
  if (_down) OnUp(_data.position);  // a press without a release in view: close the old one
  _data.delta = p - _data.position;
  _data.position = p;
  _data.pressPosition = p;
  _data.dragging = false;
  _data.eligibleForClick = true;
  _down = true;
  GameObject* hit = Raycast(p);
  _data.raycastHit = hit;
  UpdateHover(hit);
  if (PressGuard* guard = PressGuard::Refusing(hit)) {
    // Pressed as the view appeared or moved under the pointer: meant for what was there.
    Log::Info("press on " + guard->gameObject()->Path() + " refused: it came into view " +
              std::to_string(guard->SinceShown()) + " s ago");
    _data.eligibleForClick = false;
    // _down stays true, so the matching release still runs OnUp, but without targets it sends no
    // up, click or drag.
    _data.pointerPress = _data.pointerClick = _data.pointerDrag = nullptr;
    return;
  }
  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  if (!press) press = FindHandler<IPointerClickHandler>(hit);
  _data.pointerPress = press;
  // Click and drag targets are looked up separately from the press and may be different objects:
  // for a button inside a draggable list, the button takes the click and the list the drag.
  _data.pointerClick = FindHandler<IPointerClickHandler>(hit);
  _data.pointerDrag = FindHandler<IDragHandler>(hit);
  Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
}

void EventSystem::OnMove(Vector2 p) {
  _data.delta = p - _data.position;
  _data.position = p;
  GameObject* hit = Raycast(p);
  _data.raycastHit = hit;
  UpdateHover(hit);
  if (!_down || !_data.pointerDrag) return;
  if (!_data.dragging) {
    // The distance is measured from the press point, not the last move: after a press at (0, 0), a
    // move to (6, 7) is about 9.2 pixels and waits, while (6, 8) is exactly 10 and begins the
    // drag. That same move then also sends OnDrag.
    if ((p - _data.pressPosition).Length() < kDragThreshold) return;
    _data.dragging = true;
    _data.eligibleForClick = false;
    Execute<IDragHandler>(_data.pointerDrag, [&](IDragHandler& h) { h.OnBeginDrag(_data); });
    // The drag takes the pointer over: the pressed control is released, no click follows.
    if (_data.pointerPress && _data.pointerPress != _data.pointerDrag)
      Execute<IPointerUpHandler>(_data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    // An object that took both the press and the drag is skipped above, and with pointerPress
    // cleared OnUp sends it no up event; its press ends with OnEndDrag.
    _data.pointerPress = nullptr;
    _data.pointerClick = nullptr;
  }
  Execute<IDragHandler>(_data.pointerDrag, [&](IDragHandler& h) { h.OnDrag(_data); });
}

void EventSystem::OnUp(Vector2 p) {
  // A release somewhere new counts as a move first, so hover and drag state are current. A press
  // at (100, 100) released at (100, 115) with no move between becomes a drag of 15 pixels and
  // gives no click.
  if (p.x != _data.position.x || p.y != _data.position.y) OnMove(p);
  if (!_down) return;
  _down = false;
  GameObject* hit = Raycast(p);
  _data.raycastHit = hit;
  GameObject* press = _data.pointerPress;
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
  GameObject* clickHere = FindHandler<IPointerClickHandler>(hit);
  // Compares the handlers found, not the elements hit, so pressing a button's label and releasing
  // on its icon still clicks the button.
  if (_data.eligibleForClick && _data.pointerClick && clickHere == _data.pointerClick)
    Execute<IPointerClickHandler>(clickHere, [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
  if (_data.dragging && _data.pointerDrag)
    Execute<IDragHandler>(_data.pointerDrag, [&](IDragHandler& h) { h.OnEndDrag(_data); });
  _data.dragging = false;
  _data.pointerPress = nullptr;
  _data.pointerClick = nullptr;
  _data.pointerDrag = nullptr;
  _data.eligibleForClick = false;
}

void EventSystem::OnScroll(Vector2 p, Vector2 wheel) {
  _data.scrollDelta = wheel;
  GameObject* target = FindHandler<IScrollHandler>(Raycast(p));
  Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(_data); });
  // Cleared so that later events do not carry this wheel step.
  _data.scrollDelta = {};
}

void EventSystem::OnCancel() {
  if (!_down) return;
  _down = false;
  // Up and end of drag are still sent so that controls can leave their pressed state; the click is
  // left out.
  Execute<IPointerUpHandler>(_data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
  if (_data.dragging && _data.pointerDrag)
    Execute<IDragHandler>(_data.pointerDrag, [&](IDragHandler& h) { h.OnEndDrag(_data); });
  _data.dragging = false;
  _data.pointerPress = _data.pointerClick = _data.pointerDrag = nullptr;
  UpdateHover(nullptr);
}

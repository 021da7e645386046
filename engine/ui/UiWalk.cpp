/*
 * Computes where objects sit on a canvas by carrying a frame (origin and scale) and a partly
 * filled node from parent to child. Walk does this recursively for a whole tree; NodeOf climbs
 * from one object to its canvas and replays the same steps back down. Both go through Fill,
 * ChildFrame and ApplyMask in that order, so a change to the order in one must be made in the
 * other.
 */
#include "engine/ui/UiWalk.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace {
struct Frame {
  Vector2 origin;
  Vector2 scale;
};

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Applies the object's own rectangle, groups and masks to a node whose frame is known.
void Fill(GameObject* go, Frame f, UiNode& n) {
  Rect r = go->transform().rect();
  float x0 = f.origin.x + r.x * f.scale.x, x1 = f.origin.x + r.xMax() * f.scale.x;
  float y0 = f.origin.y + r.y * f.scale.y, y1 = f.origin.y + r.yMax() * f.scale.y;
  n.object = go;
  n.scale = f.scale;
  // A negative scale swaps the edges, so they are sorted: origin 200, scale -1 and r from -50 to
  // 50 give 250 and 150, stored as x 150, width 100.
  n.rect = {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
  if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
    n.groupAlpha *= g->alpha;
    n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts;
    n.interactable = n.interactable && g->interactable;
  }
}

void ApplyMask(GameObject* go, UiNode& n) {
  if (auto* m = go->GetComponent<RectMask2D>(); m && m->enabled()) {
    // The first mask sets the clip; a nested one can only shrink it.
    n.clip = n.clipped ? Intersect(n.clip, n.rect) : n.rect;
    n.clipped = true;
  }
}

// The parent's scale also stretches the child's offset: origin 100, scale 2 and local x 10 give
// 120.
Frame ChildFrame(const Frame& parent, GameObject* child) {
  Vector3 lp = child->transform().localPosition();
  Vector3 ls = child->transform().localScale;
  return {{parent.origin.x + lp.x * parent.scale.x, parent.origin.y + lp.y * parent.scale.y},
          {parent.scale.x * ls.x, parent.scale.y * ls.y}};
}

// The node is passed by value, so one sibling's groups and masks never reach the next.
void WalkIn(GameObject* go, Frame f, UiNode inherited, const std::function<bool(const UiNode&)>& visit) {
  UiNode n = inherited;
  Fill(go, f, n);
  if (!visit(n)) return;
  ApplyMask(go, n);  // the mask clips what is below, not the masking object itself
  for (auto& c : go->children())
    if (c->activeSelf() && !c->destroyQueued()) WalkIn(c.get(), ChildFrame(f, c.get()), n, visit);
}
}  // namespace

void UiWalk::Walk(Canvas& canvas, const std::function<bool(const UiNode&)>& visit) {
  GameObject* go = canvas.gameObject();
  if (!go->activeInHierarchy()) return;
  WalkIn(go, {{0, 0}, {1, 1}}, UiNode{}, visit);
}

bool UiWalk::NodeOf(const GameObject* target, UiNode& out) {
  if (!target || !target->activeInHierarchy()) return false;
  Canvas* canvas = Canvas::RootOf(target);
  if (!canvas) return false;
  std::vector<GameObject*> chain;
  for (GameObject* g = const_cast<GameObject*>(target); g; g = g->parent()) {
    chain.push_back(g);
    if (g == canvas->gameObject()) break;
  }
  std::reverse(chain.begin(), chain.end());
  Frame f{{0, 0}, {1, 1}};
  UiNode n;
  for (size_t i = 0; i < chain.size(); ++i) {
    if (i > 0) f = ChildFrame(f, chain[i]);
    UiNode next = n;
    Fill(chain[i], f, next);
    if (i + 1 < chain.size()) ApplyMask(chain[i], next);
    n = next;
  }
  out = n;
  return true;
}

std::vector<Canvas*> UiWalk::RootCanvases(GameObject& root) {
  std::vector<Canvas*> out;
  std::function<void(GameObject*)> find = [&](GameObject* g) {
    if (!g->activeSelf() || g->destroyQueued()) return;
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) {
      out.push_back(c);
      // Stops at the first enabled canvas, so canvases nested below it are not listed.
      return;
    }
    for (auto& ch : g->children()) find(ch.get());
  };
  find(&root);
  // Stable, so canvases of equal sortingOrder keep their tree order.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

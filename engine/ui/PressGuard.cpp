/*
 * Refuses presses on a view until it has been visible and unmoved for QUIET_SECONDS. Observe
 * restarts the period on each appearance or change of rectangle; it runs on enable, in both update
 * steps and again whenever SinceShown is asked.
 */
#include "engine/ui/PressGuard.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

PressGuard* PressGuard::Refusing(GameObject* hit) {
  for (GameObject* g = hit; g; g = g->parent())
    if (auto* guard = g->GetComponent<PressGuard>(); guard && guard->isActiveAndEnabled() && !guard->Accepts())
      return guard;
  return nullptr;
}

bool PressGuard::Accepts() { return SinceShown() >= QUIET_SECONDS; }

double PressGuard::SinceShown() {
  Observe();
  return Time::realtimeSinceStartup - _shownAt;
}

void PressGuard::OnEnable() {
  // Makes a re-enabled view count as newly shown even if its rectangle is unchanged.
  _wasVisible = false;
  Observe();
}

void PressGuard::Update() { Observe(); }
void PressGuard::LateUpdate() { Observe(); }

void PressGuard::Observe() {
  bool visible = gameObject()->activeInHierarchy() && Alpha() > 0;
  Rect r = WorldRect();
  bool moved = !(r == _lastRect);
  // A view that is sliding or scaling restarts the period at each observed change, so it accepts
  // presses only after coming to rest.
  if (visible && (!_wasVisible || moved)) _shownAt = Time::realtimeSinceStartup;
  _wasVisible = visible;
  _lastRect = r;
}

Rect PressGuard::WorldRect() const {
  const RectTransform& t = gameObject()->transform();
  Rect local = t.rect();
  Vector2 a = t.LocalToWorld({local.x, local.y});
  Vector2 b = t.LocalToWorld({local.xMax(), local.yMax()});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

float PressGuard::Alpha() const {
  float alpha = 1;
  for (const GameObject* g = gameObject(); g; g = g->parent())
    if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) alpha *= cg->alpha;
  return alpha;
}

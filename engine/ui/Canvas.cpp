/*
 * Fits a canvas of fixed reference size into the window and converts points between window pixels,
 * canvas local space and top-left reference coordinates. SetScreenSize stores the window size and
 * scale that the pixel conversions read, so it has to run again whenever the window changes.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"

void Canvas::Awake() { SetScreenSize(_screen); }

Vector2 Canvas::referenceSize() const {
  auto* scaler = gameObject()->GetComponent<CanvasScaler>();
  return scaler ? scaler->referenceResolution : Vector2{750, 1334};
}

void Canvas::SetScreenSize(Vector2 px) {
  _screen = px;
  Vector2 ref = referenceSize();
  _scale = CanvasScaler::LetterboxScale(px, ref);
  RectTransform& t = transform();
  t.anchorMin = t.anchorMax = {0.5f, 0.5f};
  t.sizeDelta = ref;
}

Rect Canvas::viewportPixels() const {
  Vector2 ref = referenceSize();
  float w = ref.x * _scale, h = ref.y * _scale;
  // Half the leftover space goes to each side: a 1500x1334 window with a 750x1334 reference has
  // scale 1 and x = 375.
  return {(_screen.x - w) / 2, (_screen.y - h) / 2, w, h};
}

Vector2 Canvas::ScreenToCanvas(Vector2 s) const {
  Rect vp = viewportPixels();
  Rect r = transform().rect();
  // The viewport is centred, so its bottom margin equals its top margin.
  return {r.x + (s.x - vp.x) / _scale, r.y + (s.y - vp.y) / _scale};
}

Vector2 Canvas::CanvasToScreen(Vector2 c) const {
  Rect vp = viewportPixels();
  Rect r = transform().rect();
  return {vp.x + (c.x - r.x) * _scale, vp.y + (c.y - r.y) * _scale};
}

Vector2 Canvas::CanvasToReference(Vector2 c) const {
  Rect r = transform().rect();
  // The rectangle's top edge, yMax, maps to y = 0.
  return {c.x - r.x, r.yMax() - c.y};
}

Vector2 Canvas::ReferenceToCanvas(Vector2 p) const {
  Rect r = transform().rect();
  return {r.x + p.x, r.yMax() - p.y};
}

Canvas* Canvas::RootOf(const GameObject* go) {
  Canvas* found = nullptr;
  // A canvas found higher up replaces a nested one, so the walk runs to the root.
  for (const GameObject* g = go; g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>()) found = c;
  return found;
}

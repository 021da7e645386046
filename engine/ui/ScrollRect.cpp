#include "ScrollRect.h"

#include <algorithm>

#include "Canvas.h"
#include "scene/GameObject.h"

RectTransform& ScrollRect::View() const { return viewport ? *viewport : transform(); }

void ScrollRect::Bounds(Rect& view, Rect& c) const {
  RectTransform& v = View();
  view = v.rect();
  Rect cr = content->rect();
  Vector2 a = v.WorldToLocal(content->LocalToWorld({cr.x, cr.y}));
  Vector2 b = v.WorldToLocal(content->LocalToWorld({cr.xMax(), cr.yMax()}));
  c = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

float ScrollRect::verticalNormalizedPosition() const {
  if (!content) return 1;
  Rect view, c;
  Bounds(view, c);
  float range = c.height - view.height;
  if (range <= 0) return view.y > c.y ? 1.0f : 0.0f;  // fits: at rest at the top
  return std::clamp((view.y - c.y) / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  if (!content) return;
  Rect view, c;
  Bounds(view, c);
  float range = c.height - view.height;
  if (range <= 0) return;
  float wantMinY = view.y - std::clamp(value, 0.0f, 1.0f) * range;
  ScrollBy({0, wantMinY - c.y});
}

float ScrollRect::horizontalNormalizedPosition() const {
  if (!content) return 0;
  Rect view, c;
  Bounds(view, c);
  float range = c.width - view.width;
  if (range <= 0) return 0;
  return std::clamp((view.x - c.x) / range, 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  if (!content) return;
  Rect view, c;
  Bounds(view, c);
  float range = c.width - view.width;
  if (range <= 0) return;
  ScrollBy({view.x - std::clamp(value, 0.0f, 1.0f) * range - c.x, 0});
}

void ScrollRect::ScrollBy(Vector2 delta) {
  if (!content) return;
  Rect view, c;
  Bounds(view, c);
  if (!horizontal || c.width <= view.width) delta.x = 0;
  if (!vertical || c.height <= view.height) delta.y = 0;
  // Deltas are in the viewport's units; the content's parent is normally the viewport.
  Vector2 s = content->parent() ? content->parent()->lossyScale() : Vector2{1, 1};
  Vector2 vs = View().lossyScale();
  content->anchoredPosition = content->anchoredPosition + Vector2{delta.x * vs.x / s.x, delta.y * vs.y / s.y};
  Clamp();
}

void ScrollRect::Clamp() {
  Rect view, c;
  Bounds(view, c);
  Vector2 fix{0, 0};
  // Content that fits the viewport on an axis is left where the layout put it.
  if (c.height <= view.height) fix.y = 0;
  else if (c.y > view.y) fix.y = view.y - c.y;
  else if (c.yMax() < view.yMax()) fix.y = view.yMax() - c.yMax();
  if (c.width <= view.width) fix.x = 0;
  else if (c.x > view.x) fix.x = view.x - c.x;
  else if (c.xMax() < view.xMax()) fix.x = view.xMax() - c.xMax();
  if (!vertical) fix.y = 0;
  if (!horizontal) fix.x = 0;
  Vector2 s = content->parent() ? content->parent()->lossyScale() : Vector2{1, 1};
  Vector2 vs = View().lossyScale();
  content->anchoredPosition = content->anchoredPosition + Vector2{fix.x * vs.x / s.x, fix.y * vs.y / s.y};
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& e) {
  Canvas* canvas = Canvas::RootOf(gameObject());
  float px = canvas ? canvas->scaleFactor() : 1;
  Vector2 vs = View().lossyScale();
  ScrollBy({e.delta.x / px / vs.x, e.delta.y / px / vs.y});
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::OnScroll(PointerEventData& e) {
  // Wheel up shows what is above: the content moves down.
  ScrollBy({-e.scrollDelta.x * scrollSensitivity, -e.scrollDelta.y * scrollSensitivity});
}

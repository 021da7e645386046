/*
 * Scrolls a content rectangle within a viewport by shifting the content's anchoredPosition. Drags,
 * wheel steps and set positions are turned into a delta in viewport units and handed to ScrollBy,
 * which drops locked axes, moves, clamps and then notifies. Bounds measures both rectangles afresh
 * in the viewport's local space for each of these steps, so no scroll offset is stored that could
 * drift from the layout.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

RectTransform& ScrollRect::View() const { return viewport ? *viewport : transform(); }

void ScrollRect::Bounds(Rect& view, Rect& c) const {
  RectTransform& v = View();
  view = v.rect();
  Rect cr = content->rect();
  // Two opposite corners go through world space, so a difference in scale between content and
  // viewport is allowed for. The min and abs below keep the size positive if a negative scale
  // swaps the corners.
  Vector2 a = v.WorldToLocal(content->LocalToWorld({cr.x, cr.y}));
  Vector2 b = v.WorldToLocal(content->LocalToWorld({cr.xMax(), cr.yMax()}));
  c = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

namespace {
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

float ScrollRect::NormalizedPosition(int axis) const {
  if (!content) return axis == 0 ? 0.0f : 1.0f;
  Rect view, c;
  Bounds(view, c);
  float range = Size(c, axis) - Size(view, axis);
  // Also keeps the division below from dividing by zero.
  if (range <= 0) return axis == 0 ? 0.0f : 1.0f;  // fits: at rest at the start
  // With a view of 0..400 and content of -300..700, the range is 600 and the position is 300 / 600
  // = 0.5.
  return std::clamp((Min(view, axis) - Min(c, axis)) / range, 0.0f, 1.0f);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  if (!content) return;
  Rect view, c;
  Bounds(view, c);
  float range = Size(c, axis) - Size(view, axis);
  if (range <= 0) return;
  // The content's lower edge belongs value * range below the view's. In a 0..400 view with 1000
  // units of content at -300, value 1 gives 0 - 600 + 300 = -300, which brings the content's top
  // to 400, level with the view's.
  float move = Min(view, axis) - std::clamp(value, 0.0f, 1.0f) * range - Min(c, axis);
  ScrollBy(axis == 0 ? Vector2{move, 0} : Vector2{0, move});
}

float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }

void ScrollRect::MoveContent(Vector2 d) {
  // The content moves in its parent's units; the parent is normally the viewport.
  Vector2 s = content->parent() ? content->parent()->lossyScale() : Vector2{1, 1};
  Vector2 vs = View().lossyScale();
  // anchoredPosition counts in the parent's units, so the delta is rescaled; when the parent is
  // the viewport the ratio is 1.
  content->anchoredPosition = content->anchoredPosition + Vector2{d.x * vs.x / s.x, d.y * vs.y / s.y};
}

void ScrollRect::ScrollBy(Vector2 delta) {
  if (!content) return;
  Rect view, c;
  Bounds(view, c);
  if (!horizontal || c.width <= view.width) delta.x = 0;
  if (!vertical || c.height <= view.height) delta.y = 0;
  Vector2 before = content->anchoredPosition;
  MoveContent(delta);
  Clamp();
  // Compared after clamping, so pushing against an end that is already reached does not notify.
  if (onValueChanged && (content->anchoredPosition.x != before.x || content->anchoredPosition.y != before.y))
    onValueChanged();
}

void ScrollRect::Clamp() {
  Rect view, c;
  Bounds(view, c);
  // Content that fits the viewport on an axis is left where the layout put it.
  auto fix = [&](int axis, bool enabled) {
    float vMin = Min(view, axis), vMax = vMin + Size(view, axis);
    float cMin = Min(c, axis), cMax = cMin + Size(c, axis);
    // Past this test the content is larger than the view, so at most one of the two gaps below can
    // be open and closing it cannot open the other.
    if (!enabled || Size(c, axis) <= Size(view, axis)) return 0.0f;
    if (cMin > vMin) return vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
    return 0.0f;
  };
  MoveContent({fix(0, horizontal), fix(1, vertical)});
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& e) {
  Canvas* canvas = Canvas::RootOf(gameObject());
  float px = canvas ? canvas->scaleFactor() : 1;
  Vector2 vs = View().lossyScale();
  // Screen pixels become canvas units, then viewport units: 30 pixels at a scale factor of 0.6 and
  // a viewport scale of 2 make 25.
  ScrollBy({e.delta.x / px / vs.x, e.delta.y / px / vs.y});
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::OnScroll(PointerEventData& e) {
  // Wheel up shows what is above: the content moves down.
  ScrollBy({-e.scrollDelta.x * scrollSensitivity, -e.scrollDelta.y * scrollSensitivity});
}

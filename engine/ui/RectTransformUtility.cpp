/*
 * Converts points by way of world space: a screen point becomes canvas local, then world, then
 * local to the rectangle, and the containment test checks that last point against the rectangle.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

Vector2 RectTransformUtility::CanvasToLocal(const Canvas& canvas, const RectTransform& rect, Vector2 p) {
  return rect.WorldToLocal(canvas.transform().LocalToWorld(p));
}

Vector2 RectTransformUtility::LocalToCanvas(const Canvas& canvas, const RectTransform& rect, Vector2 p) {
  return canvas.transform().WorldToLocal(rect.LocalToWorld(p));
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const void*, Vector2& localPoint) {
  Canvas* canvas = Canvas::RootOf(rect.gameObject());
  if (!canvas) return false;
  localPoint = CanvasToLocal(*canvas, rect, canvas->ScreenToCanvas(screenPoint));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  Vector2 p;
  // p is set only when the conversion succeeds, so that test comes first; a rectangle under no
  // canvas contains nothing.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, nullptr, p) && rect.rect().Contains(p);
}

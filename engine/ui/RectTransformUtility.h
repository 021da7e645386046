#pragma once
#include "engine/core/Math.h"

class RectTransform;
class Canvas;

// Conversions between screen pixels (y up from the window's bottom-left) and a
// rectangle's local space (origin at its pivot, y up, reference units).
class RectTransformUtility {
 public:
  // Succeeds for any point on the rectangle's plane, inside it or not; fails only when
  // the rectangle is not under a canvas. The camera is accepted for the call's shape:
  // every canvas here is a screen overlay, so with or without one the result is the same.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const void* camera,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
  // Canvas local (of the rectangle's root canvas) to the rectangle's local space and back.
  static Vector2 CanvasToLocal(const Canvas& canvas, const RectTransform& rect, Vector2 canvasPoint);
  static Vector2 LocalToCanvas(const Canvas& canvas, const RectTransform& rect, Vector2 localPoint);
};

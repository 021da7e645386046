#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

class RectTransform;

// A scroll view: a Content rectangle moved inside a clipped Viewport by drags and the
// mouse wheel, clamped so the content never leaves the viewport. Content that fits the
// viewport does not move. verticalNormalizedPosition 1 is the top, 0 the bottom.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // null: this object's own rectangle
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 40;  // reference units per wheel step
  // Runs after every move of the content (drag, wheel, a set position), once the move is
  // clamped; a list that shows only the rows in view rebinds its rows here.
  std::function<void()> onValueChanged;

  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

  // Moves the content by a delta in viewport units, clamped.
  void ScrollBy(Vector2 delta);

 private:
  RectTransform& View() const;
  // Content and viewport bounds in the viewport's local space.
  void Bounds(Rect& view, Rect& contentRect) const;
  // Axis 0 is x, 1 is y; 0 is the left or bottom end, 1 the right or top end.
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  // Moves the content by a delta in viewport units, without clamping.
  void MoveContent(Vector2 viewDelta);
  void Clamp();
};

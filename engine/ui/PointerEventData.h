#pragma once
#include "engine/core/Math.h"

class GameObject;

// What a pointer handler is told: where the pointer is (screen pixels, origin at the
// bottom-left of the window, y up), where it went down, and the movement since the last
// event. The event system fills one per pointer and reuses it.
struct PointerEventData {
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  Vector2 scrollDelta;  // wheel steps; y > 0 scrolls up
  bool dragging = false;
  bool eligibleForClick = false;
  GameObject* pointerPress = nullptr;  // receives up; null once a drag took over
  GameObject* pointerClick = nullptr;  // must match the release's click handler
  GameObject* pointerDrag = nullptr;
  GameObject* hovered = nullptr;
  GameObject* raycastHit = nullptr;
};

#pragma once
#include "engine/core/Math.h"
#include "engine/input/TouchPhase.h"

// One finger as the game polls it: position in screen pixels (y up from the bottom-left)
// and its phase this frame.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/input/TouchPhase.h"

// Samples the first touch once per frame for the screens that handle taps on a picture
// themselves (the play screen, the illustration view). A plain value: getTouch hands
// out a snapshot that later updates do not change. The desktop pointer reads as touch 0.
class TouchManager {
 public:
  bool _touch_flag = false;
  Vector2 _touch_position;
  TouchPhase _touch_phase = TouchPhase::Began;

  TouchManager(bool flag, std::optional<Vector2> position, TouchPhase phase);

  // Called by the owner once per frame.
  void update();
  TouchManager getTouch() const { return *this; }
};

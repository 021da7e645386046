/*
 * Copies touch 0 into the fields on each update; without a touch only the flag drops, and position
 * and phase keep their last values.
 */
#include "game/ui/TouchManager.h"

#include "engine/input/Input.h"

TouchManager::TouchManager(bool flag, std::optional<Vector2> position, TouchPhase phase)
    : _touch_flag(flag), _touch_position(position.value_or(Vector2{0, 0})), _touch_phase(phase) {}

void TouchManager::update() {
  _touch_flag = false;
  if (Input::touchCount() > 0) {
    Touch t = Input::GetTouch(0);
    _touch_position = t.position;
    _touch_phase = t.phase;
    _touch_flag = true;
  }
}

/*
 * Turns a press and a release into a direction and runs the matching handler. UpdateTask does
 * nothing unless IsFlick is on; the press stores the start point, and the release stores the end
 * point and classifies the move.
 */
#include "game/ui/ModelManager.h"

#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

void ModelManager::Initialize() {
  ScreenSize = {float(Screen::currentResolution.width), float(Screen::currentResolution.height)};
  IsFlick = false;
}

void ModelManager::UpdateTask() {
  if (IsFlick) Flick();
}

void ModelManager::AddGestureCallback(FlickDirection direct, std::function<void()> callback) {
  _gestureCallbacks.emplace(direct, std::move(callback));  // keeps an existing one
}

void ModelManager::RemoveGetstureCallback(FlickDirection direct) { _gestureCallbacks.erase(direct); }

// Euclid's method: 12 and 18 swap to 18 and 12, then 12 and 6, then 6 and 0, giving 6.
int ModelManager::Gcd(int a, int b) {
  if (a < b) std::swap(a, b);
  while (b != 0) {
    int r = a % b;
    a = b;
    b = r;
  }
  return a;
}

void ModelManager::Flick() {
  if (Input::GetMouseButtonDown(0)) touchStartPos = Input::mousePosition();
  if (Input::GetMouseButtonUp(0)) {
    touchEndPos = Input::mousePosition();
    GetDirection();
  }
}

void ModelManager::GetDirection() {
  if (touchStartPos.y > IGNORE_START_Y) {
    Direction.clear();
    return;
  }
  float dx = touchEndPos.x - touchStartPos.x;
  float dy = touchEndPos.y - touchStartPos.y;
  // The longer axis decides: dx 50 with dy 10 is "right", while dx of exactly 30 gives an empty
  // string. Equal distances, no movement included, count as "touch".
  if (std::fabs(dy) < std::fabs(dx))
    Direction = dx > FLICK_DISTANCE ? "right" : dx < -FLICK_DISTANCE ? "left" : "";
  else if (std::fabs(dy) > std::fabs(dx))
    Direction = dy > FLICK_DISTANCE ? "up" : dy < -FLICK_DISTANCE ? "down" : "";
  else
    Direction = "touch";
  // Vertical moves and touches only set Direction; they have no handler.
  FlickDirection which;
  if (Direction == "right")
    which = FlickDirection::Right;
  else if (Direction == "left")
    which = FlickDirection::Left;
  else
    return;
  auto it = _gestureCallbacks.find(which);
  if (it != _gestureCallbacks.end() && it->second) {
    auto call = it->second;  // the handler may change the registrations
    call();
  }
}

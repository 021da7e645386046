#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SingletonComponent.h"

// The gesture recognizer: measures the screen at start-up and, while IsFlick is on,
// turns a press and release of the primary pointer into a horizontal flick and calls
// the handler registered for that direction. Stepped by the game's per-frame task
// registry under "ModelManager"; layers register their page-turn handlers.
class ModelManager : public SingletonComponent<ModelManager> {
 public:
  enum class FlickDirection { Right = 0, Left = 1 };

  bool IsFlick = false;
  Vector2 ScreenSize;
  Vector2 ScreenAspectRatio{0, 0};  // nothing computes it
  Vector3 touchStartPos;            // screen pixels, origin bottom-left
  Vector3 touchEndPos;
  std::string Direction;  // "right", "left", "up", "down", "touch" or empty

  void Initialize();
  void UpdateTask();
  // The first registration of a direction stays.
  void AddGestureCallback(FlickDirection direct, std::function<void()> callback);
  void RemoveGetstureCallback(FlickDirection direct);
  static int Gcd(int a, int b);

  static constexpr float FLICK_DISTANCE = 30;  // a move must exceed this many pixels
  static constexpr float IGNORE_START_Y = 1150;  // presses starting above this are no flick

 private:
  void Flick();
  void GetDirection();

  std::map<FlickDirection, std::function<void()>> _gestureCallbacks;
};

#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class GameObject;

// Refuses presses on an ad view for a moment after it comes into view. A press that
// starts within QUIET_SECONDS of the view becoming visible (activated, its canvas groups'
// alpha rising from 0) or of it moving (its rectangle changing under a still pointer) was
// meant for whatever stood there before: the event system drops it, so neither the view
// nor anything below it takes it. One guard on a view's root covers everything under it.
class PressGuard : public Component {
 public:
  static constexpr double QUIET_SECONDS = 0.5;

  // The nearest enabled guard on the object or above it that refuses a press now, or
  // null when a press there counts.
  static PressGuard* Refusing(GameObject* hit);
  // Whether a press starting now counts (looks at the view first, so a change made
  // since the last frame is seen).
  bool Accepts();
  // Seconds of real time since the view last came into view or moved.
  double SinceShown();

 protected:
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Observe();
  Rect WorldRect() const;
  float Alpha() const;

  double _shownAt = -1e9;
  bool _wasVisible = false;
  Rect _lastRect{};
};

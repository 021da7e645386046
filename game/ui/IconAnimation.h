#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/sceneio/LayoutFields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

// Endless pulse of a UI element while it is shown: its x and y scale grow by _addScale
// over _motionTime and loop as _loopType says. Every showing starts again from the scale
// the element had when it was created. All parameters come from the scene.
class IconAnimation : public Component, public LayoutFields {
 public:
  Ease EaseType = Ease::Linear;
  LoopType _loopType = LoopType::Yoyo;
  float _addScale = 0.1f;
  float _motionTime = 1;

  void LoadLayoutFields(FieldReader& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 _originalScale{1, 1, 1};
  Tween _myAction;
};

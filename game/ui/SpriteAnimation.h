#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/sceneio/LayoutFields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

class Image;

// Flips the image of its element through a list of pictures while it is shown: a
// number runs from 0 to the last index over _motionTime (eased, looping) and the picture
// at the number truncated toward zero is shown, so the last one appears only when a pass
// ends. Hiding shows the first picture again. The play screen's answer mark uses it.
class SpriteAnimation : public Component, public LayoutFields {
 public:
  Ease EaseType = Ease::Linear;
  LoopType _loopType = LoopType::Restart;
  float _motionTime = 1;
  std::vector<std::shared_ptr<Sprite>> _answerCircleList;

  void LoadLayoutFields(FieldReader& fields) override;

  // The picture index for a tween value: truncated toward zero, then kept within the list
  // (eases that dip below the start or overshoot the end stay on the first or last picture).
  static size_t FrameIndex(float value, size_t count);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowFrame(size_t index);

  Image* _answerCircleImage = nullptr;
  Tween _myAction;
};

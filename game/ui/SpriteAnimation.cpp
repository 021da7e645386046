/*
 * Runs a looping float tween over the indices of a picture list and shows the picture each value
 * falls on. The layout loader fills the list and timing, Awake finds the Image, and OnEnable and
 * OnDisable start and kill the tween, so both earlier steps must be done before the element is
 * enabled.
 */
#include "game/ui/SpriteAnimation.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/ui/AnimationFields.h"

void SpriteAnimation::LoadLayoutFields(FieldReader& fields) {
  AnimationFields::ReadEase(fields, "EaseType", EaseType);
  AnimationFields::ReadLoopType(fields, "_loopType", _loopType);
  fields.Read("_motionTime", _motionTime);
  if (const nlohmann::json* list = fields.Raw("_answerCircleList")) {
    if (!list->is_array()) return fields.Fail("_answerCircleList", "expected a list of picture paths");
    for (auto& path : *list) {
      if (!path.is_string()) return fields.Fail("_answerCircleList", "expected a list of picture paths");
      // Pictures are appended, so those read before a bad entry stay in the list.
      _answerCircleList.push_back(Resources::LoadSprite(path.get<std::string>()));
    }
  }
}

void SpriteAnimation::Awake() { _answerCircleImage = gameObject()->GetComponent<Image>(); }

size_t SpriteAnimation::FrameIndex(float value, size_t count) {
  float whole = std::trunc(value);
  // Written as !(whole > 0) because every comparison with NaN is false; whole < 0 would let it
  // through to the cast.
  if (count == 0 || !(whole > 0)) return 0;  // below the first picture, or not a number
  // The limit is compared as a float before casting, since converting an out-of-range float to
  // size_t is undefined. With 4 pictures, 2.9 gives 2 and 3.4 gives 3.
  return whole >= static_cast<float>(count - 1) ? count - 1 : static_cast<size_t>(whole);
}

void SpriteAnimation::ShowFrame(size_t index) {
  if (_answerCircleImage && index < _answerCircleList.size()) _answerCircleImage->SetSprite(_answerCircleList[index]);
}

void SpriteAnimation::OnEnable() {
  if (_answerCircleList.empty() || !_answerCircleImage) {
    Log::Error(gameObject()->Path() + ": SpriteAnimation needs an Image and at least one picture; it does not start");
    return;
  }
  ShowFrame(0);
  float last = static_cast<float>(_answerCircleList.size() - 1);
  _myAction = Tweens::Float(this, 0, last, _motionTime,
                             [this](float v) { ShowFrame(FrameIndex(v, _answerCircleList.size())); })
                  .SetEase(EaseType)
                  .SetLoops(-1, _loopType);
}

void SpriteAnimation::OnDisable() {
  ShowFrame(0);
  _myAction.Kill();
}

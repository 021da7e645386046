/*
 * Remembers the element's scale once in Awake, then starts an endless scale tween at each enable
 * and kills it at each disable.
 */
#include "game/ui/IconAnimation.h"

#include "engine/scene/RectTransform.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/tween/Tweens.h"
#include "game/ui/AnimationFields.h"

void IconAnimation::LoadLayoutFields(FieldReader& fields) {
  AnimationFields::ReadEase(fields, "EaseType", EaseType);
  AnimationFields::ReadLoopType(fields, "_loopType", _loopType);
  fields.Read("_addScale", _addScale);
  fields.Read("_motionTime", _motionTime);
}

void IconAnimation::Awake() { _originalScale = transform().localScale; }

void IconAnimation::OnEnable() {
  // The previous showing may have stopped mid-pulse; without this the tween would start from that
  // leftover scale.
  transform().localScale = _originalScale;
  Vector3 peak{_originalScale.x + _addScale, _originalScale.y + _addScale, _originalScale.z};
  _myAction = Tweens::Scale(transform(), peak, _motionTime).SetEase(EaseType).SetLoops(-1, _loopType);
}

void IconAnimation::OnDisable() { _myAction.Kill(); }

#pragma once
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

class FieldReader;

// Reads the ease and loop-mode fields of the decorative animations from the scene, by
// the names the tween system uses ("InOutSine", "Yoyo").
class AnimationFields {
 public:
  static void ReadEase(FieldReader& fields, const std::string& key, Ease& out);
  static void ReadLoopType(FieldReader& fields, const std::string& key, LoopType& out);
};

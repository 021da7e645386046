#pragma once
#include <optional>
#include <string_view>

#include "engine/tween/Ease.h"

// The ease table: maps linear progress 0..1 to eased progress. Back and elastic curves
// leave 0..1 on the way; every curve starts at 0 and ends at 1. Constants follow the
// tweening library the game was made with (overshoot 1.70158, elastic period 0.3).
class Easing {
 public:
  static float Evaluate(Ease ease, float t);
  static std::optional<Ease> Parse(std::string_view name);
  static const char* Name(Ease ease);
};

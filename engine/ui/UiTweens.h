#pragma once
#include "engine/tween/Tween.h"

class CanvasGroup;
class Graphic;

// Fade shortcuts of the UI elements on top of the tween system. Both change alpha only;
// each tween belongs to its element and stops quietly once the element is destroyed.
class UiTweens {
 public:
  // The element's colour alpha; the colour is re-read each step, so tint changes survive.
  static Tween Fade(Graphic& graphic, float endAlpha, float duration);
  static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
};

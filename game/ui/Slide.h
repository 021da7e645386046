#pragma once
#include "engine/tween/Tween.h"

class RectTransform;

// Slides a panel (a dialog, the header, the trap panel) to a local y. A new slide of the
// same panel replaces one still running: otherwise a dialog opened while its start-up
// parking slide still runs is carried back off screen by it once its own opening ends,
// and a notice the player must see never appears.
class Slide {
 public:
  static Tween LocalY(RectTransform& rect, float y, float seconds);
};

#pragma once
#include "engine/scene/Component.h"

// Alpha and input switches for a whole subtree: its alpha multiplies every element
// below; blocksRaycasts false lets taps fall through; interactable false disables the
// buttons below.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};

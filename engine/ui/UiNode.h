#pragma once
#include "engine/core/Math.h"

class GameObject;

// One visited object of a UI walk: its rectangle in the root canvas's local space (y up,
// reference units), its accumulated scale, the alpha of the canvas groups above it, the
// clip of the masks above it, and whether canvas groups let rays through.
struct UiNode {
  GameObject* object = nullptr;
  Rect rect;            // canvas space, already scaled
  Vector2 scale{1, 1};  // product of local scales down to this object
  float groupAlpha = 1;
  bool clipped = false;
  Rect clip;  // valid when clipped
  bool blocksRaycasts = true;
  bool interactable = true;
};

#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Scales the root canvas with the window. The canvas keeps the reference size
// (750x1334) and is letterboxed: the whole canvas is always visible, centred, with bars
// where the window's shape differs. That is the match formula with m chosen per window
// shape (0 = width when the window is narrower than the reference, 1 = height when wider).
class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{750, 1334};
  float matchWidthOrHeight = 0;  // used by ScaleFactor when letterbox is off

  // s = 2^lerp(log2(W/refW), log2(H/refH), m)
  static float ScaleFactor(Vector2 screen, Vector2 reference, float match);
  // The letterboxed scale: the largest that keeps the whole reference canvas visible.
  static float LetterboxScale(Vector2 screen, Vector2 reference);
};

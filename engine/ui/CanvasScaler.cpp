/*
 * Computes the canvas scale by blending the width and height ratios in log space; letterboxing
 * takes the smaller of the two.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

float CanvasScaler::ScaleFactor(Vector2 screen, Vector2 reference, float match) {
  // The logarithms need positive ratios, so an empty size yields 1.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  float lw = std::log2(screen.x / reference.x), lh = std::log2(screen.y / reference.y);
  return std::pow(2.0f, lw + (lh - lw) * match);
}

float CanvasScaler::LetterboxScale(Vector2 screen, Vector2 reference) {
  bool narrower = screen.x * reference.y < screen.y * reference.x;
  return ScaleFactor(screen, reference, narrower ? 0.0f : 1.0f);
}

#pragma once
#include <string>

#include "engine/core/Math.h"

class Picture;

// What an element asks of the renderer, in root canvas space (y up). The renderer turns
// these into window pixels, clipped by the masks above the element being drawn.
class UiPainter {
 public:
  virtual ~UiPainter() = default;
  // A picture stretched over `rect`; a null picture fills the rectangle with the colour.
  // `effect` 0..1 darkens and desaturates (the illustration's "_EffectAmount").
  virtual void DrawPicture(const Picture* picture, const Rect& rect, Color color, float effect) = 0;
  // One laid-out line of text whose top-left corner is at `topLeft`, `scale` stretching
  // the line rendered at `fontSize` reference units.
  virtual void DrawTextLine(const std::string& line, const std::string& font, int fontSize, Vector2 topLeft,
                            Vector2 scale, Color color) = 0;
};

#pragma once
#include "engine/ui/Graphic.h"

class Text;

// Ruled paper that keeps to a text's rows: thin horizontal rules across this element's
// rectangle at the text's row pitch, one in the gap above every row and on at the same pitch
// above and below, so every row sits between two rules at any window size, for any font
// size, line spacing or alignment, and as the text scrolls. Placed before the text it rules,
// so the rules lie under the glyphs.
class RuledLines : public Graphic {
 public:
  Text* text = nullptr;
  float thickness = 2;  // reference units

  void Draw(UiPainter& painter, const UiNode& node) const override;
  // The height (canvas space, y up) of the rule just above the text's first row, and the
  // row pitch; false when the text is not drawn or has no height per row.
  bool RowOrigin(float& top, float& pitch) const;
};

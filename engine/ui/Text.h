#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

// A text element: UTF-8 (Japanese) text in a font size of reference units, wrapped to
// its rectangle's width with the Japanese line-breaking rules of LineBreaker. Lines that
// do not fit the height still draw (overflow) unless verticalOverflow is Truncate.
class Text : public Graphic {
 public:
  enum class VerticalOverflow { Overflow, Truncate };

  std::string text;
  std::string font;  // empty: the default font
  int fontSize = 28;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;

  struct Line {
    std::string text;
    float width;
  };
  // What one text may cost, whatever the document gives it: a text longer than this is laid
  // out as its beginning with an ellipsis (some five thousand Japanese characters, more than
  // any screen shows), and a line is cut with an ellipsis where it grows wider than its box
  // and the canvas; either cut is logged as a warning.
  static constexpr size_t MAX_TEXT_BYTES = 16384;
  static constexpr const char* ELLIPSIS = "\u2026";

  // The lines for the current rectangle width (cached until text, size or width change).
  const std::vector<Line>& Lines() const;
  float LineHeight() const;
  // The height all lines need, in reference units.
  float preferredHeight() const;

  void Draw(UiPainter& painter, const UiNode& node) const override;

 private:
  // The widest a line may be drawn: its box's width or the canvas's, whichever is wider.
  float LineLimit(float boxWidth) const;

  mutable std::vector<Line> _lines;
  mutable std::string _layoutText, _layoutFont;
  mutable int _layoutSize = -1;
  mutable float _layoutWidth = -1;
  mutable bool _layoutWrap = true;
  mutable bool _layoutShortened = false;
};

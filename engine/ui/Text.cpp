/*
 * Breaks a string into measured lines and hands them to the painter one by one. Lines does the
 * breaking and keeps the result, so Draw and preferredHeight share one layout. Draw works in local
 * space, y up, and converts just the top-left corner of each line to canvas space.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/TextMetrics.h"

const std::vector<Text::Line>& Text::Lines() const {
  float width = transform().size().x;
  // A cached layout holds while text, font, size, width and wrap are all unchanged; a new field
  // that affects breaking must join this test and the copies below.
  if (_layoutSize == fontSize && _layoutWidth == width && _layoutText == text && _layoutFont == font &&
      _layoutWrap == wrap)
    return _lines;
  TextMetrics& m = TextMetrics::Current();
  auto advance = [&](char32_t c) { return m.Advance(font, fontSize, c); };
  _lines.clear();
  for (auto& s : LineBreaker::Break(text, width, advance, wrap)) {
    float w = 0;
    for (char32_t c : LineBreaker::Decode(s)) w += advance(c);
    _lines.push_back({s, w});
  }
  _layoutText = text;
  _layoutFont = font;
  _layoutSize = fontSize;
  _layoutWidth = width;
  _layoutWrap = wrap;
  return _lines;
}

float Text::LineHeight() const { return TextMetrics::Current().LineHeight(font, fontSize) * lineSpacing; }

float Text::preferredHeight() const { return Lines().size() * LineHeight(); }

void Text::Draw(UiPainter& painter, const UiNode& node) const {
  if (text.empty() || fontSize <= 0) return;
  const auto& lines = Lines();
  Rect local = transform().rect();
  float lh = LineHeight();
  size_t count = lines.size();
  // The small tolerance keeps a last line that misses by rounding: 100 / 33.34 is 2.9994, which
  // still counts as 3 lines.
  if (verticalOverflow == VerticalOverflow::Truncate && lh > 0)
    count = std::min(count, static_cast<size_t>(std::floor(local.height / lh + 1e-3f)));
  // Relies on TextAnchor's order, three columns to a row: MiddleRight is 5, so row 1, col 2.
  int row = static_cast<int>(alignment) / 3, col = static_cast<int>(alignment) % 3;
  float blockH = count * lh;
  // For the middle row, a block of 60 in a height of 100 starts at 80, leaving 20 above and below.
  float top = row == 0 ? local.yMax() : row == 1 ? local.y + (local.height + blockH) / 2 : local.y + blockH;
  // Local space to canvas space: the node's rectangle is the local rectangle scaled.
  auto toCanvas = [&](Vector2 p) {
    return Vector2{node.rect.x + (p.x - local.x) * node.scale.x, node.rect.y + (p.y - local.y) * node.scale.y};
  };
  Color c = EffectiveColor(node);
  for (size_t i = 0; i < count; ++i) {
    float w = lines[i].width;
    float x = col == 0 ? local.x : col == 1 ? local.x + (local.width - w) / 2 : local.xMax() - w;
    Vector2 tl = toCanvas({x, top - i * lh});
    painter.DrawTextLine(lines[i].text, font, fontSize, tl, node.scale, c);
  }
}

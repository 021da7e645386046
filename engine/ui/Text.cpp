/*
 * Breaks a string into measured lines, caches them and draws them aligned in the element's
 * rectangle. Lines does the layout: it takes a bounded beginning of the text, has LineBreaker
 * split it, and cuts lines that are too wide. Draw and preferredHeight both start from that cached
 * result, so they agree on the rows. The cache lives in mutable members refreshed from const
 * methods, and a later call may rebuild the vector behind a reference returned earlier.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/TextMetrics.h"

namespace {
// The longest start of `text` of at most `bytes` bytes that ends between two characters.
std::string_view Beginning(std::string_view text, size_t bytes) {
  // text[end] is the first byte left out. If it is a UTF-8 continuation byte the cut would split a
  // character, so the end backs up to that character's lead byte: with three-byte characters and a
  // limit of 4, the result is 3 bytes.
  if (text.size() <= bytes) return text;
  size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// The line's characters that fit `limit` with the ellipsis after them.
Text::Line Ellipsized(const std::u32string& chars, float limit, const LineBreaker::Advance& advance) {
  float w = 0, dots = 0;
  // The ellipsis's width is reserved before any character is taken. With a limit of 100, an
  // ellipsis of 20 and characters of 28, two fit (56 + 20) and a third would reach 104.
  for (char32_t c : LineBreaker::Decode(Text::ELLIPSIS)) dots += advance(c);
  size_t n = 0;
  while (n < chars.size() && w + advance(chars[n]) + dots <= limit) w += advance(chars[n++]);
  // When not even one character fits, the ellipsis stands alone and may be wider than the limit.
  return {LineBreaker::Encode(chars.substr(0, n)) + Text::ELLIPSIS, w + dots};
}
}  // namespace

float Text::LineLimit(float boxWidth) const {
  Canvas* canvas = Canvas::RootOf(gameObject());
  // A line may run past a narrow box, as with wrap off, but not past the canvas's width: a box of
  // 300 on a canvas 750 wide allows 750.
  return std::max(boxWidth, canvas ? canvas->referenceSize().x : boxWidth);
}

const std::vector<Text::Line>& Text::Lines() const {
  float width = transform().size().x;
  // The layout depends only on the part of the text laid out and on whether there is more, so
  // a very long text is not compared whole every frame.
  std::string_view laidOut = Beginning(text, MAX_TEXT_BYTES);
  bool shortened = laidOut.size() < text.size();
  // Anything that Lines reads from this element's own fields to lay out the text has to be
  // compared here and stored at the end, or a change to it would leave old lines on screen. The
  // numbers come first, so the text is compared only when they match.
  if (_layoutSize == fontSize && _layoutWidth == width && _layoutShortened == shortened && _layoutText == laidOut &&
      _layoutFont == font && _layoutWrap == wrap)
    return _lines;
  TextMetrics& m = TextMetrics::Current();
  auto advance = [&](char32_t c) { return m.Advance(font, fontSize, c); };
  _lines.clear();
  float limit = LineLimit(width);
  size_t cutLines = 0;
  std::vector<std::string> broken = LineBreaker::Break(std::string(laidOut), width, advance, wrap);
  for (size_t i = 0; i < broken.size(); ++i) {
    std::u32string chars = LineBreaker::Decode(broken[i]);
    float w = 0;
    for (char32_t c : chars) w += advance(c);
    // The last line of a shortened text takes the ellipsis even if it fits, to show that more
    // follows.
    if (w > limit || (shortened && i + 1 == broken.size())) {
      // Adds 1 only for a line that was too wide, so the warning does not count the ellipsis that
      // marks a shortened text.
      cutLines += w > limit;
      _lines.push_back(Ellipsized(chars, limit, advance));
    } else {
      _lines.push_back({std::move(broken[i]), w});
    }
  }
  // Reached only on a new layout, so an unchanged text does not log again each frame.
  if (shortened || cutLines)
    Log::Warning("Text: the text of " + gameObject()->Path() + " (" + std::to_string(text.size()) + " bytes) is " +
                 (shortened ? "laid out as its first " + std::to_string(laidOut.size()) + " bytes" : "laid out whole") +
                 (cutLines ? ", " + std::to_string(cutLines) + " line(s) cut to the width it can show" : "") +
                 ", with an ellipsis");
  _layoutText = laidOut;
  _layoutShortened = shortened;
  _layoutFont = font;
  _layoutSize = fontSize;
  _layoutWidth = width;
  _layoutWrap = wrap;
  return _lines;
}

float Text::LineHeight() const { return TextMetrics::Current().LineHeight(font, fontSize) * lineSpacing; }

// Counts all lines, even those Truncate would leave undrawn.
float Text::preferredHeight() const { return Lines().size() * LineHeight(); }

void Text::Draw(UiPainter& painter, const UiNode& node) const {
  if (text.empty() || fontSize <= 0) return;
  const auto& lines = Lines();
  Rect local = transform().rect();
  float lh = LineHeight();
  size_t count = lines.size();
  // The small tolerance keeps a row that fits exactly when rounding yields a quotient such as
  // 2.9999 instead of 3.
  if (verticalOverflow == VerticalOverflow::Truncate && lh > 0)
    count = std::min(count, static_cast<size_t>(std::floor(local.height / lh + 1e-3f)));
  // Relies on TextAnchor listing its values in rows of three: MiddleRight is 5, giving row 1 and
  // column 2.
  int row = static_cast<int>(alignment) / 3, col = static_cast<int>(alignment) % 3;
  float blockH = count * lh;
  // y points up, so this is the block's upper edge. In a box of height 100 at y 0, a middle block
  // of 60 starts at 80, leaving 20 above and below.
  float top = row == 0 ? local.yMax() : row == 1 ? local.y + (local.height + blockH) / 2 : local.y + blockH;
  // Local space to canvas space: the node's rectangle is the local rectangle scaled.
  auto toCanvas = [&](Vector2 p) {
    return Vector2{node.rect.x + (p.x - local.x) * node.scale.x, node.rect.y + (p.y - local.y) * node.scale.y};
  };
  Color c = EffectiveColor(node);
  // Lines below the box are left out; the last one shown then ends with the ellipsis.
  Line last;
  // Blank lines dropped from the end do not call for an ellipsis. The count test also guards
  // lines[count - 1] below.
  if (count > 0 && std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end(),
                               [](const Line& l) { return !l.text.empty(); })) {
    TextMetrics& m = TextMetrics::Current();
    // Fitted to the box's own width, not to the wider LineLimit. The result goes into a local, so
    // the cached lines stay whole.
    last = Ellipsized(LineBreaker::Decode(lines[count - 1].text), local.width,
                      [&](char32_t ch) { return m.Advance(font, fontSize, ch); });
  }
  for (size_t i = 0; i < count; ++i) {
    // An Ellipsized line always holds at least the ellipsis, so an empty last.text means that no
    // replacement was made.
    const Line& line = i + 1 == count && !last.text.empty() ? last : lines[i];
    float w = line.width;
    float x = col == 0 ? local.x : col == 1 ? local.x + (local.width - w) / 2 : local.xMax() - w;
    Vector2 tl = toCanvas({x, top - i * lh});
    painter.DrawTextLine(line.text, font, fontSize, tl, node.scale, c);
  }
}

#include "engine/ui/RuledLines.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWalk.h"

bool RuledLines::RowOrigin(float& top, float& pitch) const {
  UiNode t;
  if (!text || !UiWalk::NodeOf(text->gameObject(), t)) return false;
  float lh = text->LineHeight();
  if (lh <= 0) return false;
  // The rows as the text lays them out: the block of its lines placed by its alignment.
  Rect local = text->transform().rect();
  float rows = float(std::max<size_t>(1, text->text.empty() ? 1 : text->Lines().size()));
  float blockH = rows * lh;
  int row = static_cast<int>(text->alignment) / 3;
  float localTop = row == 0 ? local.yMax() : row == 1 ? local.y + (local.height + blockH) / 2 : local.y + blockH;
  pitch = lh * t.scale.y;
  // A row's glyphs fill the top of its line box, about 0.1 to 1 em below the row's top, and
  // the line spacing adds its room below them: a rule half a row away from the middle of the
  // glyphs lies in the gap between two rows.
  float inkMiddle = t.rect.y + (localTop - local.y) * t.scale.y - 0.55f * text->fontSize * t.scale.y;
  top = inkMiddle + pitch / 2;
  return pitch > 0.5f;
}

void RuledLines::Draw(UiPainter& painter, const UiNode& node) const {
  float top = 0, pitch = 0;
  if (!RowOrigin(top, pitch)) return;
  float th = std::max(0.5f, thickness * node.scale.y);
  Color c = EffectiveColor(node);
  // Rules at top - k * pitch for every whole k that falls inside this rectangle.
  int first = int(std::ceil((top - node.rect.yMax()) / pitch));
  int last = int(std::floor((top - node.rect.y) / pitch));
  for (int k = first; k <= last && k - first < 400; ++k) {
    float y = top - k * pitch;
    painter.DrawPicture(nullptr, {node.rect.x, y - th / 2, node.rect.width, th}, c, 0);
  }
}

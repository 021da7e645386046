/*
 * Makes a window's graphics visible or transparent depending on whether an ad view overlaps it.
 * Start records every graphic's alpha before the first Show, which overwrites it; LateUpdate then
 * checks each frame but rewrites colours only when the answer changes.
 */
#include "game/ui/AdFrame.h"

#include <algorithm>

#include "engine/ads/AdRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiWalk.h"

namespace {
void Collect(GameObject* go, std::vector<std::pair<Graphic*, float>>& out) {
  for (const auto& c : go->components())
    if (auto* g = dynamic_cast<Graphic*>(c.get())) out.emplace_back(g, g->color.a);
  for (const auto& child : go->children()) Collect(child.get(), out);
}
}  // namespace

void AdFrame::Start() {
  Collect(gameObject(), _graphics);
  Show(AdShown());
}

void AdFrame::LateUpdate() {
  bool shown = AdShown();
  if (int(shown) != _shown) Show(shown);
}

bool AdFrame::AdShown() const {
  UiNode n;
  if (!UiWalk::NodeOf(gameObject(), n)) return false;
  Canvas* canvas = Canvas::RootOf(gameObject());
  if (!canvas) return false;
  // Canvas y grows upward and reference y downward, so yMax gives the top edge.
  Vector2 tl = canvas->CanvasToReference({n.rect.x, n.rect.yMax()});
  Vector2 br = canvas->CanvasToReference({n.rect.xMax(), n.rect.y});
  for (const AdViewInfo& v : AdRegistry::Views()) {
    if (!v.visible || (v.format != "rectangle" && v.format != "network2")) continue;
    // A frame spanning 100 to 400 and an ad spanning 350 to 600 overlap by 50; merely touching
    // edges give 0 and do not count.
    float w = std::min(br.x, v.rect.xMax()) - std::max(tl.x, v.rect.x);
    float h = std::min(br.y, v.rect.yMax()) - std::max(tl.y, v.rect.y);
    if (w > 0 && h > 0) return true;
  }
  return false;
}

void AdFrame::Show(bool shown) {
  _shown = shown;
  for (auto& [graphic, alpha] : _graphics) graphic->color.a = shown ? alpha : 0;
}

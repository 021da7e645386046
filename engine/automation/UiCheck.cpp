#include "engine/automation/UiCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWalk.h"

namespace {
// One drawn element, in drawing order, its rectangle in reference coordinates (y down).
struct Drawn {
  GameObject* object;
  Graphic* graphic;
  Rect rect;
  float alpha;
  bool clipped;
  Rect clip;  // reference coordinates, when clipped
};

Rect ToReference(const Canvas& canvas, const Rect& r) {
  Vector2 tl = canvas.CanvasToReference({r.x, r.yMax()});
  Vector2 br = canvas.CanvasToReference({r.xMax(), r.y});
  return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

bool Contains(const Rect& r, Vector2 p) { return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax(); }

bool Related(const GameObject* a, const GameObject* b) {
  for (const GameObject* g = a; g; g = g->parent())
    if (g == b) return true;
  for (const GameObject* g = b; g; g = g->parent())
    if (g == a) return true;
  return false;
}

// The area the text's lines take, laid out as the text draws them.
Rect InkOf(const Text& t, const Drawn& d, float scaleX, float scaleY) {
  const auto& lines = t.Lines();
  float width = 0;
  for (const auto& l : lines) width = std::max(width, l.width);
  width *= scaleX;
  float height = lines.size() * t.LineHeight() * scaleY;
  int row = static_cast<int>(t.alignment) / 3, col = static_cast<int>(t.alignment) % 3;
  const Rect& r = d.rect;
  float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - width) / 2 : r.xMax() - width;
  float y = row == 0 ? r.y : row == 1 ? r.y + (r.height - height) / 2 : r.yMax() - height;
  return {x, y, width, height};
}

std::string Describe(const Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "x %.0f-%.0f y %.0f-%.0f", r.x, r.xMax(), r.y, r.yMax());
  return buf;
}

bool IsControl(GameObject* go) {
  for (const auto& c : go->components())
    if (c->enabled() && (dynamic_cast<IPointerClickHandler*>(c.get()) || dynamic_cast<IPointerUpHandler*>(c.get()) ||
                         dynamic_cast<IPointerDownHandler*>(c.get())))
      return true;
  return false;
}
}  // namespace

std::vector<UiCheck::Finding> UiCheck::Run() const {
  _input.UpdateCanvases();
  std::vector<Drawn> drawn;
  for (Canvas* canvas : UiWalk::RootCanvases(_input.scene().root())) {
    UiWalk::Walk(*canvas, [&](const UiNode& n) {
      for (const auto& c : n.object->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled()) continue;
        Drawn d{n.object, g, ToReference(*canvas, n.rect), g->color.a * n.groupAlpha, n.clipped, {}};
        if (n.clipped) d.clip = ToReference(*canvas, n.clip);
        drawn.push_back(d);
      }
      return true;
    });
  }
  // Seen: drawn, not faded out, inside its masks, and not under a later, mostly opaque picture
  // of another branch of the tree (a dialog's dimming, a panel, an ad).
  // A dimming of a fifth or more counts as covering: what lies under it is shown as out of reach.
  const Rect screen{0, 0, 750, 1334};
  auto seen = [&](size_t i, Vector2 p) {
    const Drawn& d = drawn[i];
    if (d.alpha < 0.05f || !Contains(screen, p) || (d.clipped && !Contains(d.clip, p))) return false;
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      const Drawn& o = drawn[j];
      if (o.alpha < 0.2f || dynamic_cast<Text*>(o.graphic) || Related(o.object, d.object)) continue;
      if (Contains(o.rect, p) && (!o.clipped || Contains(o.clip, p))) return false;
    }
    return true;
  };

  std::vector<Finding> out;
  std::vector<std::pair<size_t, Rect>> texts;
  for (size_t i = 0; i < drawn.size(); ++i) {
    auto* t = dynamic_cast<Text*>(drawn[i].graphic);
    if (!t || t->text.empty() || t->fontSize <= 0) continue;
    Rect local = t->transform().rect();
    float sx = local.width > 0 ? drawn[i].rect.width / local.width : 1;
    float sy = local.height > 0 ? drawn[i].rect.height / local.height : 1;
    Rect ink = InkOf(*t, drawn[i], sx, sy);
    if (ink.width <= 0 || ink.height <= 0 || !seen(i, ink.center())) continue;
    const Rect& box = drawn[i].rect;
    const float slack = 1.5f;
    bool wide = ink.width > box.width + slack;
    bool tall = t->verticalOverflow == Text::VerticalOverflow::Overflow && ink.height > box.height + slack;
    if (wide || tall)
      out.push_back({"text-overflow", drawn[i].object->Path(),
                     "\"" + t->text.substr(0, 60) + "\" takes " + Describe(ink) + ", its box " + Describe(box)});
    texts.emplace_back(i, ink);
  }
  for (size_t a = 0; a < texts.size(); ++a)
    for (size_t b = a + 1; b < texts.size(); ++b) {
      const Rect &ra = texts[a].second, &rb = texts[b].second;
      float w = std::min(ra.xMax(), rb.xMax()) - std::max(ra.x, rb.x);
      float h = std::min(ra.yMax(), rb.yMax()) - std::max(ra.y, rb.y);
      if (w > 2 && h > 2)
        out.push_back({"text-overlap", drawn[texts[a].first].object->Path(),
                       "drawn over " + drawn[texts[b].first].object->Path() + " (" + Describe(ra) + " and " +
                           Describe(rb) + ")"});
    }
  // Controls a player sees whose tap lands elsewhere.
  for (size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& d = drawn[i];
    if (!d.graphic->raycastTarget || !IsControl(d.object) || d.rect.width < 1 || d.rect.height < 1) continue;
    Vector2 centre = d.rect.center();
    if (!seen(i, centre)) continue;
    Vector2 screen = _input.ReferenceToScreen(centre);
    if (_input.Hits(screen, d.object)) continue;
    GameObject* hit = _input.events().Raycast(screen);
    // A clear blocker over the whole canvas is a modal notice's on purpose: everything under
    // it waits for the notice (no single control is covered by a misplaced element).
    bool modal = false;
    for (const Drawn& o : drawn)
      if (o.object == hit && o.rect.x <= 0.5f && o.rect.y <= 0.5f && o.rect.xMax() >= 749.5f && o.rect.yMax() >= 1333.5f)
        modal = true;
    if (modal) continue;
    out.push_back({"control-covered", d.object->Path(),
                   "a tap at its centre lands on " + (hit ? hit->Path() : std::string("nothing"))});
  }
  return out;
}

/*
 * Builds a test ad out of ordinary scene objects and keeps it placed, shown and measured. The
 * constructor makes a root with the card under it, adds the close button or the full-screen
 * countdown and progress bar where they apply, and finishes through Place, which later moves
 * reuse. The scene owns the objects, so the other methods reach the root through object() and do
 * nothing once it has gone. The fill and strip modes are fixed at construction; a later Place
 * cannot change them.
 */
#include "engine/ads/TestCreative.h"

#include "engine/ads/AdCanvas.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kCloseSize = 84;

// Numbering starts at 2: with "Ad" and "Ad-2" already under the parent, the next one becomes
// "Ad-3".
std::string UniqueName(GameObject* parent, const std::string& name) {
  std::string candidate = name;
  for (int n = 2; parent->Find(candidate); ++n) candidate = name + "-" + std::to_string(n);
  return candidate;
}

Text* AddText(GameObject* parent, const std::string& name, const std::string& s, int size, Vector2 box,
              Vector2 pos, TextAnchor anchor = TextAnchor::MiddleCenter) {
  GameObject* go = parent->CreateChild(name);
  go->transform().sizeDelta = box;
  go->transform().anchoredPosition = pos;
  auto* t = go->AddComponent<Text>();
  t->text = s;
  t->fontSize = size;
  t->alignment = anchor;
  t->color = {1, 1, 1, 1};
  // Lets a tap on the text reach the button beneath it.
  t->raycastTarget = false;
  return t;
}

void Stretch(RectTransform& t) {
  t.anchorMin = {0, 0};
  t.anchorMax = {1, 1};
  t.sizeDelta = {0, 0};
  t.anchoredPosition = {0, 0};
}
}  // namespace

TestCreative::TestCreative(const CreativeSpec& spec, CreativePlacement placement, std::function<void()> onClick,
                           std::function<void()> onClose)
    : _size(spec.size), _fill(placement.vertical == CreativePlacement::Vertical::Fill), _strip(spec.fullWidthStrip) {
  AdCanvas* canvas = AdCanvas::Get();
  if (!canvas) return;
  GameObject* parent = canvas->root();
  _root = parent->CreateChild(UniqueName(parent, spec.name));
  // The raw _root pointer may only be used while this token is alive.
  _rootLife = _root->LifeToken();
  // Every ad view refuses the presses that start as it appears or moves (meant for the game).
  _root->AddComponent<PressGuard>();

  // The root: the full canvas for a full-screen ad, a strip for a banner, else the card.
  auto* backdrop = _root->AddComponent<Image>();
  backdrop->color = _fill ? Color{0.05f, 0.05f, 0.08f, 1} : Color{0, 0, 0, 0};
  // A strip's backdrop is transparent but still takes touches, so a tap beside the card does not
  // fall through to the game.
  backdrop->raycastTarget = _fill || _strip;

  GameObject* body = _root->CreateChild("body");
  body->transform().sizeDelta = spec.size;
  auto* card = body->AddComponent<Image>();
  card->color = spec.colour;
  // Copied because the listener outlives the constructor's spec reference.
  std::string link = spec.link;
  body->AddComponent<Button>()->onClick.AddListener([link, onClick] {
    UrlOpener::Open(link);
    if (onClick) onClick();
  });

  // A light frame inside the card so its size reads at a glance.
  GameObject* frame = body->CreateChild("frame");
  frame->transform().anchorMin = {0, 0};
  frame->transform().anchorMax = {1, 1};
  frame->transform().sizeDelta = {-12, -12};
  auto* frameImage = frame->AddComponent<Image>();
  frameImage->color = {1, 1, 1, 0.12f};
  frameImage->raycastTarget = false;

  float h = spec.size.y;
  // A low card has no room for stacked lines, so its texts share one row.
  bool small = h < 150;
  if (small) {
    AddText(body, "label", spec.title + "  ·  " + spec.kind + "  ·  " + spec.unit, 24, {spec.size.x - 24, h - 12},
            {0, 0});
  } else {
    // Offsets run from the card's centre, upwards positive. For a height of 500 the title sits at
    // 90, the kind at -30, the unit at -78 and the hint at -214.
    AddText(body, "title", spec.title, 64, {spec.size.x - 40, 90}, {0, h * 0.18f});
    AddText(body, "label", spec.kind, 30, {spec.size.x - 40, 44}, {0, -h * 0.06f});
    AddText(body, "unit", spec.unit, 24, {spec.size.x - 40, 36}, {0, -h * 0.06f - 48});
    AddText(body, "hint", "Tap to visit the advertiser", 22, {spec.size.x - 40, 32}, {0, -h * 0.5f + 36});
  }

  if (spec.closeButton) {
    GameObject* close = _root->CreateChild("btn_close");
    RectTransform& t = close->transform();
    // Anchor and pivot share the top right corner, so the negative offset moves the button
    // inwards.
    t.anchorMin = t.anchorMax = t.pivot = {1, 1};
    t.sizeDelta = {kCloseSize, kCloseSize};
    t.anchoredPosition = {-24, -24};
    close->AddComponent<Image>()->color = {0.9f, 0.9f, 0.92f, 1};
    close->AddComponent<Button>()->onClick.AddListener([onClose] {
      if (onClose) onClose();
    });
    Text* x = AddText(close, "label", "×", 60, {kCloseSize, kCloseSize}, {0, 0});
    x->color = {0.1f, 0.1f, 0.12f, 1};
  }
  if (_fill) {
    _bannerText = AddText(_root, "countdown", "", 34, {560, 60}, {0, 0}, TextAnchor::MiddleLeft);
    RectTransform& t = _bannerText->gameObject()->transform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 1};
    t.anchoredPosition = {32, -36};
    // The progress bar under the card; empty until a video reports its progress.
    GameObject* track = _root->CreateChild("progress");
    RectTransform& tt = track->transform();
    tt.anchorMin = tt.anchorMax = tt.pivot = {0.5f, 0};
    tt.sizeDelta = {spec.size.x, 12};
    tt.anchoredPosition = {0, 56};
    auto* trackImage = track->AddComponent<Image>();
    trackImage->color = {1, 1, 1, 0.15f};
    trackImage->raycastTarget = false;
    GameObject* bar = track->CreateChild("played");
    RectTransform& bt = bar->transform();
    bt.anchorMin = {0, 0};
    // The bar's width comes from its anchors alone: with a zero sizeDelta it spans from the
    // track's left edge to anchorMax.x, which SetProgress moves.
    bt.anchorMax = {0, 1};
    bt.pivot = {0, 0.5f};
    bt.sizeDelta = {0, 0};
    auto* barImage = bar->AddComponent<Image>();
    barImage->color = {0.98f, 0.78f, 0.25f, 1};
    barImage->raycastTarget = false;
    _progress = &bt;
  }
  Place(placement);
}

TestCreative::~TestCreative() {
  GameObject* go = object();
  if (!go) return;
  // The object lingers until the end of the frame: free its name for a creative made in
  // the same frame (a slot set up again), so paths stay stable.
  go->SetName(go->name() + " (closed)");
  go->SetActive(false);
  if (Scene* s = go->scene()) s->Destroy(go);
}

// Null once the scene has destroyed the root, and also when there was no ad canvas to build on,
// since the token was then never set.
GameObject* TestCreative::object() const { return _rootLife.expired() ? nullptr : _root; }

void TestCreative::SetVisible(bool visible) {
  if (GameObject* go = object()) go->SetActive(visible);
}

bool TestCreative::visible() const {
  GameObject* go = object();
  // Reads the root's own active flag, so an inactive parent is not taken into account.
  return go && go->activeSelf();
}

void TestCreative::Place(CreativePlacement p) {
  GameObject* go = object();
  if (!go) return;
  RectTransform& t = go->transform();
  if (_fill) {
    Stretch(t);
    return;
  }
  using H = CreativePlacement::Horizontal;
  using V = CreativePlacement::Vertical;
  // The same fraction serves as anchor and pivot, so the creative's own edge meets the canvas
  // edge. Right and Top with margins of 20 and 10 give anchor (1, 1) and offset (-20, -10).
  // Margins on the other sides, and those of a centred axis, are ignored.
  float ax = p.horizontal == H::Left ? 0 : p.horizontal == H::Right ? 1 : 0.5f;
  float ay = p.vertical == V::Bottom ? 0 : p.vertical == V::Top ? 1 : 0.5f;
  float dx = p.horizontal == H::Left ? p.marginLeft : p.horizontal == H::Right ? -p.marginRight : 0;
  float dy = p.vertical == V::Bottom ? p.marginBottom : p.vertical == V::Top ? -p.marginTop : 0;
  if (_strip) {
    // Spans the canvas width at the creative's height; only the vertical margin counts here.
    t.anchorMin = {0, ay};
    t.anchorMax = {1, ay};
    t.pivot = {0.5f, ay};
    t.sizeDelta = {0, _size.y};
    t.anchoredPosition = {0, dy};
    return;
  }
  t.anchorMin = t.anchorMax = t.pivot = {ax, ay};
  t.sizeDelta = _size;
  t.anchoredPosition = {dx, dy};
}

void TestCreative::SetBackground(Color colour) {
  if (GameObject* go = object())
    if (auto* img = go->GetComponent<Image>()) img->color = colour;
}

void TestCreative::SetBanner(const std::string& text) {
  // The countdown exists only on full-screen creatives; on others the call is ignored.
  if (!object() || !_bannerText) return;
  _bannerText->text = text;
}

void TestCreative::SetProgress(float played) {
  if (!object() || !_progress) return;
  // Out-of-range values are clamped so the bar stays within its track: 1.2 fills it and 0.25
  // covers a quarter.
  float p = played < 0 ? 0 : played > 1 ? 1 : played;
  _progress->anchorMax = {p, 1};
}

Rect TestCreative::referenceRect() const {
  GameObject* go = object();
  if (!go) return {};
  // Measures the card and not the root, which is wider for a strip and covers the whole canvas for
  // a full-screen ad.
  GameObject* body = go->Find("body");
  RectTransform& t = body->transform();
  Canvas* canvas = Canvas::RootOf(body);
  Rect r = t.rect();
  if (!canvas) return {};
  // Local y grows upwards while the result grows downwards, so the top left corner comes from yMax
  // and the bottom right from y.
  Vector2 tl = canvas->CanvasToReference(t.LocalToWorld({r.x, r.yMax()}));
  Vector2 br = canvas->CanvasToReference(t.LocalToWorld({r.xMax(), r.y}));
  return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

#include "engine/render/UiRenderer.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/RenderTarget.h"
#include "engine/resources/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiWalk.h"

namespace {
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  if (!SDL_IntersectRect(&a, &b, &r)) r = {a.x, a.y, 0, 0};
  return r;
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255)); }
}  // namespace

bool UiRenderer::Command::operator==(const Command& o) const {
  return kind == o.kind && SameRect(dst, o.dst) && SameRect(clip, o.clip) && color.r == o.color.r &&
         color.g == o.color.g && color.b == o.color.b && color.a == o.color.a && effect == o.effect &&
         pictureId == o.pictureId && pixelSize == o.pixelSize && text == o.text;
}

UiRenderer::UiRenderer(RenderTarget& target, FontLibrary& fonts) : _target(target), _fonts(fonts) {}

void UiRenderer::EnsureCaches() {
  if (_generation == _target.generation() && _textures) return;
  _generation = _target.generation();
  _texts.reset();
  _textures.reset();
  _textures = std::make_unique<TextureCache>(_target.renderer());
  _texts = std::make_unique<TextCache>(_target.renderer(), _fonts);
  _valid = false;
}

SDL_FPoint UiRenderer::ToPixels(Vector2 p) const {
  Rect vp = _canvas->viewportPixels();
  Rect r = _canvas->transform().rect();
  return {vp.x + (p.x - r.x) * _scale, vp.y + (r.yMax() - p.y) * _scale};
}

SDL_Rect UiRenderer::ToPixels(const Rect& c) const {
  SDL_FPoint a = ToPixels(Vector2{c.x, c.yMax()}), b = ToPixels(Vector2{c.xMax(), c.y});
  int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
  int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
  return {x0, y0, x1 - x0, y1 - y0};
}

bool UiRenderer::Shows(const Command& c) const {
  if (c.dst.w <= 0 || c.dst.h <= 0) return false;
  if (_plain) return true;
  SDL_Rect seen;
  return SDL_IntersectRect(&c.dst, &c.clip, &seen) == SDL_TRUE;
}

// The first command copies an opaque picture over the whole target: clearing first would
// only be painted over (a full-screen background).
bool UiRenderer::CoversTarget(const std::vector<Command>& commands) {
  if (_plain || commands.empty()) return false;
  const Command& c = commands.front();
  if (c.kind != Command::Kind::Picture || c.color.a != 255 || c.effect != 0) return false;
  SDL_Rect whole{0, 0, _target.width(), _target.height()}, covered;
  if (!SDL_IntersectRect(&c.dst, &c.clip, &covered) || !SDL_RectEquals(&covered, &whole)) return false;
  return _textures->Get(c.picture, c.dst.w, c.dst.h, false).opaque;
}

void UiRenderer::DrawPicture(const Picture* picture, const Rect& rect, Color color, float effect) {
  if (color.a <= 0) return;
  Command c{};
  c.kind = picture ? Command::Kind::Picture : Command::Kind::Fill;
  c.dst = ToPixels(rect);
  c.clip = _clip;
  if (!Shows(c)) return;
  c.color = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  c.effect = Byte(effect);
  c.picture = picture;
  c.pictureId = picture ? picture->id() : 0;
  _building.push_back(std::move(c));
}

void UiRenderer::DrawTextLine(const std::string& line, const std::string&, int fontSize, Vector2 topLeft,
                              Vector2 scale, Color color) {
  if (color.a <= 0 || line.empty()) return;
  int px = static_cast<int>(std::lround(fontSize * _scale));
  SDL_FPoint tl = ToPixels(topLeft);
  // A line wholly above or below its clip (a parked panel) is not rendered at all; a
  // rendered line is never taller than twice its pixel size times its scale.
  float tallest = 2.0f * px * std::fabs(scale.y);
  if (!_plain && (tl.y >= _clip.y + _clip.h || tl.y + tallest <= _clip.y)) return;
  const TextCache::Line& l = _texts->Get(line, px);
  if (!l.texture) return;
  Command c{};
  c.kind = Command::Kind::Text;
  c.dst = {static_cast<int>(std::lround(tl.x)), static_cast<int>(std::lround(tl.y)),
           static_cast<int>(std::lround(l.width * std::fabs(scale.x))),
           static_cast<int>(std::lround(l.height * std::fabs(scale.y)))};
  c.clip = _clip;
  if (!Shows(c)) return;
  c.color = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  c.text = line;
  c.pixelSize = px;
  _building.push_back(std::move(c));
}


bool UiRenderer::Render(GameObject& sceneRoot, bool force) {
  if (!_target.renderer()) return false;
  EnsureCaches();
  _building.clear();
  for (Canvas* canvas : UiWalk::RootCanvases(sceneRoot)) {
    canvas->SetScreenSize({float(_target.width()), float(_target.height())});
    _canvas = canvas;
    _scale = canvas->scaleFactor();
    _viewport = ToPixels(canvas->transform().rect());
    UiWalk::Walk(*canvas, [&](const UiNode& n) {
      _clip = n.clipped ? Intersect(_viewport, ToPixels(n.clip)) : _viewport;
      for (auto& comp : n.object->components())
        if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->enabled()) g->Draw(*this, n);
      return true;
    });
  }
  _canvas = nullptr;
  bool same = _valid && _building == _drawn && _drawnWidth == _target.width() && _drawnHeight == _target.height();
  if (same && !force) {
    _textures->EndFrame();
    _texts->EndFrame();
    return false;
  }
  SDL_Renderer* r = _target.renderer();
  SDL_RenderSetClipRect(r, nullptr);
  if (!CoversTarget(_building)) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
  }
  for (const Command& c : _building) Execute(c);
  SDL_RenderSetClipRect(r, nullptr);
  _target.Present();
  std::swap(_drawn, _building);
  _drawnWidth = _target.width();
  _drawnHeight = _target.height();
  _valid = true;
  _textures->EndFrame();
  _texts->EndFrame();
  return true;
}

void UiRenderer::Execute(const Command& c) {
  SDL_Renderer* r = _target.renderer();
  if (c.clip.w <= 0 || c.clip.h <= 0) return;
  SDL_RenderSetClipRect(r, &c.clip);
  switch (c.kind) {
    case Command::Kind::Fill: {
      // A translucent fill is blended by our own fill straight into the target's pixels
      // (SDL's pixels, for a third of the work), after what SDL still has queued.
      SDL_Rect area;
      if (!_plain && c.color.a < 255 && _target.surface() && SDL_IntersectRect(&c.dst, &c.clip, &area) &&
          SDL_RenderFlush(r) == 0 && _fill.Fill(_target.surface(), area, c.color))
        break;
      // An opaque fill gives the same pixels unblended, for far less work.
      SDL_SetRenderDrawBlendMode(r, c.color.a == 255 && !_plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRect(r, &c.dst);
      break;
    }
    case Command::Kind::Picture: {
      // The effect darkens the picture and blends a grey copy over it by the amount.
      Uint8 dark = static_cast<Uint8>(255 - c.effect * 150 / 255);
      auto tint = [&](SDL_Texture* t, Uint8 alpha) {
        SDL_SetTextureColorMod(t, c.color.r * dark / 255, c.color.g * dark / 255, c.color.b * dark / 255);
        SDL_SetTextureAlphaMod(t, alpha);
      };
      TextureCache::Use base = _textures->Get(c.picture, c.dst.w, c.dst.h, false);
      if (!base.texture) break;
      tint(base.texture, c.color.a);
      bool copy = base.opaque && c.color.a == 255 && !_plain;
      SDL_SetTextureBlendMode(base.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(r, base.texture, nullptr, &c.dst);
      if (c.effect > 0) {
        TextureCache::Use grey = _textures->Get(c.picture, c.dst.w, c.dst.h, true);
        if (grey.texture) {
          tint(grey.texture, static_cast<Uint8>(c.color.a * c.effect / 255));
          SDL_RenderCopy(r, grey.texture, nullptr, &c.dst);
        }
      }
      break;
    }
    case Command::Kind::Text: {
      const TextCache::Line& l = _texts->Get(c.text, c.pixelSize);
      if (!l.texture) break;
      SDL_SetTextureColorMod(l.texture, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(l.texture, c.color.a);
      SDL_RenderCopy(r, l.texture, nullptr, &c.dst);
      break;
    }
  }
}

#include "engine/render/UiRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/render/RenderTarget.h"
#include "engine/resources/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiWalk.h"

namespace {
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  // Without overlap the result has zero size, which Shows and Execute both take as nothing
  // visible.
  if (!SDL_IntersectRect(&a, &b, &r)) r = {a.x, a.y, 0, 0};
  return r;
}

// Clamping comes first, so 1.2 gives 255 instead of wrapping; 0.5 gives 127.5, which rounds to
// 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255)); }
}  // namespace

// Leaves out the picture pointer: a new picture may get the address of a freed one, while ids are
// unique for the run.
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
  // Makes the comparison in Render fail, so the frame is drawn even if its list equals the last
  // one.
  _valid = false;
}

// Canvas y grows upwards and pixel y downwards, so y is measured from the top edge: at scale 2, a
// point 10 units below yMax lands 20 pixels below the viewport's top.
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
  // Clip and picture together must reach every target pixel; a letterboxed canvas fails here, so
  // its bars get cleared.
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
  // A bare pointer, followed only while this same Render call runs, so the picture must live until
  // then.
  c.picture = picture;
  c.pictureId = picture ? picture->id() : 0;
  _building.push_back(std::move(c));
}

void UiRenderer::DrawTextLine(const std::string& line, const std::string&, int fontSize, Vector2 topLeft,
                              Vector2 scale, Color color) {
  if (color.a <= 0 || line.empty()) return;
  // The canvas scale goes into the font size, while the line's own scale only stretches the
  // finished texture: size 20 at canvas scale 1.5 is rendered at 30 pixels, and a line scale of
  // 0.5 then halves the destination.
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
  _textures->BeginFrame(Time::frameCount);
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
  _uniform = {0, 0, 0, 0};
  if (!CoversTarget(_building)) {
    Command clear{};
    clear.kind = Command::Kind::Fill;
    clear.dst = clear.clip = {0, 0, _target.width(), _target.height()};
    clear.color = {0, 0, 0, 255};
    if (!FillDirect(clear, _uniform)) {
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
    }
  }
  MarkHidden(_building);
  for (size_t i = 0; i < _building.size(); ++i)
    if (!_hidden[i]) Execute(_building[i]);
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

bool UiRenderer::Covers(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect UiRenderer::Area(const Command& c) {
  SDL_Rect area;
  if (!SDL_IntersectRect(&c.dst, &c.clip, &area)) return {c.dst.x, c.dst.y, 0, 0};
  return area;
}

// An opaque fill replaces every pixel of its area, so whatever was drawn wholly inside it
// before (a panel under an ad card, a label on that panel) cannot show: it is not drawn.
void UiRenderer::MarkHidden(const std::vector<Command>& commands) {
  _hidden.assign(commands.size(), false);
  if (_plain) return;
  std::vector<SDL_Rect> areas;
  for (size_t j = commands.size(); j-- > 0;) {
    const Command& cover = commands[j];
    if (cover.kind != Command::Kind::Fill || cover.color.a != 255) continue;
    if (areas.empty())
      for (const Command& c : commands) areas.push_back(Area(c));
    const SDL_Rect& covered = areas[j];
    if (covered.w <= 0 || covered.h <= 0) continue;
    for (size_t i = 0; i < j; ++i)
      if (!_hidden[i] && Covers(covered, areas[i])) _hidden[i] = true;
  }
}

// Fills go straight into the target's pixels, after what SDL still has queued, with SDL's own
// pixels for less work: an opaque fill as one colour; a translucent fill inside an area of one
// colour (an opaque fill just drawn) as one colour too, the blend of that pixel; any other
// translucent fill blended by our own fill. False: SDL draws it.
bool UiRenderer::FillDirect(const Command& c, const SDL_Rect& uniform) {
  SDL_Surface* s = _target.surface();
  SDL_Rect area = Area(c);
  if (_plain || !s || s->format->BytesPerPixel != 4 || area.w <= 0 || area.h <= 0 ||
      SDL_RenderFlush(_target.renderer()) != 0)
    return false;
  // Only pixels of the surface are read or written (and recorded as one colour).
  SDL_Rect bounds{0, 0, s->w, s->h};
  if (!SDL_IntersectRect(&area, &bounds, &area)) return true;
  Uint32 pixel = 0;
  if (c.color.a == 255) {
    pixel = SDL_MapRGBA(s->format, c.color.r, c.color.g, c.color.b, c.color.a);
  } else if (uniform.w > 0 && Covers(uniform, area)) {
    pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + area.y * s->pitch)[area.x];
    if (!_fill.Blend(s->format->format, c.color, pixel)) return false;
  } else {
    return _fill.Fill(s, area, c.color);
  }
  BlendFill::Solid(s, area, pixel);
  _uniform = area;
  return true;
}

// An opaque picture at its own size, untinted, over a target of its format: SDL would copy its
// rows unchanged, but streaming past the cache where the rows are aligned, which makes every
// blend drawn over it next read from memory. Copied here with ordinary stores instead.
bool UiRenderer::CopyDirect(SDL_Texture* texture, const Command& c) {
  SDL_Surface* s = _target.surface();
  SDL_Rect area = Area(c);
  if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || area.w <= 0 || area.h <= 0) return false;
  SDL_Rect bounds{0, 0, s->w, s->h};
  if (!SDL_IntersectRect(&area, &bounds, &area)) return true;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_RenderFlush(_target.renderer()) != 0 || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  for (int y = 0; y < area.h; ++y) {
    const Uint8* from = static_cast<const Uint8*>(pixels) + (area.y - c.dst.y + y) * pitch + (area.x - c.dst.x) * 4;
    std::memcpy(static_cast<Uint8*>(s->pixels) + (area.y + y) * s->pitch + area.x * 4, from, size_t(area.w) * 4);
  }
  SDL_UnlockTexture(texture);
  return true;
}

void UiRenderer::Execute(const Command& c) {
  SDL_Renderer* r = _target.renderer();
  SDL_Rect uniform = _uniform;
  _uniform = {0, 0, 0, 0};
  if (c.clip.w <= 0 || c.clip.h <= 0) return;
  SDL_RenderSetClipRect(r, &c.clip);
  switch (c.kind) {
    case Command::Kind::Fill: {
      if (FillDirect(c, uniform)) break;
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
      bool untinted = dark == 255 && c.color.r == 255 && c.color.g == 255 && c.color.b == 255;
      if (copy && untinted && base.exactSize && base.readable && CopyDirect(base.texture, c)) break;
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

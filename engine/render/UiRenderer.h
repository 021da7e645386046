#pragma once
#include <memory>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "engine/render/BlendFill.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiPainter.h"

class Canvas;
class GameObject;
class RenderTarget;
struct SDL_Texture;

// Draws the UI of a scene onto a render target: every root canvas in order, elements
// in tree order, with alpha, tint, scale and mask clips, letterbox bars outside the
// canvas. Each frame it first lists what it would draw; when the list equals the last
// one drawn the frame is skipped, so a still screen costs almost nothing. Elements wholly
// outside the canvas area or their clip (panels parked off screen) are left out of the
// list, so their pictures are not even decoded; opaque pictures at full alpha are copied
// without blending, and translucent fills are blended by our own fill, each giving the same
// pixels for less work.
class UiRenderer : public UiPainter {
 public:
  UiRenderer(RenderTarget& target, FontLibrary& fonts);

  // Returns true when it drew and presented (something changed, or force).
  bool Render(GameObject& sceneRoot, bool force);
  // The next Render draws even if nothing changed (exposed window, new target).
  void Invalidate() { _valid = false; }
  size_t lastCommandCount() const { return _drawn.size(); }
  // Reference drawing for pixel comparisons: every picture blended, nothing left out.
  void SetPlainDrawing(bool on) {
    _plain = on;
    _valid = false;
  }

  void DrawPicture(const Picture* picture, const Rect& rect, Color color, float effect) override;
  void DrawTextLine(const std::string& line, const std::string& font, int fontSize, Vector2 topLeft, Vector2 scale,
                    Color color) override;

 private:
  struct Command {
    enum class Kind : unsigned char { Fill, Picture, Text } kind;
    SDL_Rect dst;
    SDL_Rect clip;
    SDL_Color color;
    unsigned char effect = 0;
    const Picture* picture = nullptr;
    unsigned long long pictureId = 0;
    std::string text;
    int pixelSize = 0;
    bool operator==(const Command& o) const;
  };
  SDL_FPoint ToPixels(Vector2 canvasPoint) const;
  SDL_Rect ToPixels(const Rect& canvasRect) const;
  void Execute(const Command& c);
  bool FillDirect(const Command& c, const SDL_Rect& uniform);
  bool CopyDirect(SDL_Texture* texture, const Command& c);
  void MarkHidden(const std::vector<Command>& commands);
  static SDL_Rect Area(const Command& c);
  static bool Covers(const SDL_Rect& outer, const SDL_Rect& inner);
  void EnsureCaches();
  // False when nothing of the command would show: it stays out of the list.
  bool Shows(const Command& c) const;
  bool CoversTarget(const std::vector<Command>& commands);

  RenderTarget& _target;
  FontLibrary& _fonts;
  std::unique_ptr<TextureCache> _textures;
  std::unique_ptr<TextCache> _texts;
  BlendFill _fill;
  int _generation = -1;
  std::vector<Command> _building, _drawn;
  std::vector<bool> _hidden;  // commands of the frame left out: painted over by an opaque fill
  SDL_Rect _uniform{};        // an area of one colour just drawn (an opaque fill), else empty
  SDL_Rect _viewport{}, _clip{};  // the canvas area; the clip of the element being listed
  const Canvas* _canvas = nullptr;  // the canvas being listed
  float _scale = 1;
  bool _valid = false;
  bool _plain = false;
  int _drawnWidth = 0, _drawnHeight = 0;
};

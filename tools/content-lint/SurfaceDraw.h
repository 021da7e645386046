#pragma once
#include <SDL.h>

// Small drawing steps on an RGBA picture, shared by the lint's renderers.
namespace SurfaceDraw {
// A rectangle outline of the given thickness, clipped to the surface by SDL_FillRect.
inline void Outline(SDL_Surface* s, int left, int top, int w, int h, int thick, Uint32 colour) {
  SDL_Rect edges[4] = {{left, top, w, thick},
                       {left, top + h - thick, w, thick},
                       {left, top, thick, h},
                       {left + w - thick, top, thick, h}};
  for (const SDL_Rect& e : edges) SDL_FillRect(s, &e, colour);
}

// The game's answer rectangle (integer halves on both sides of the centre, inclusive) in
// cyan on a black border, with its centre marked; one that breaks a rule (too small, leaving
// the picture) in magenta, twice as thick, so it stands out.
inline void AnswerRectangle(SDL_Surface* s, int x, int y, int answerW, int answerH, bool faulty = false) {
  int hw = answerW / 2, hh = answerH / 2;
  int left = x - hw, top = y - hh;
  int w = 2 * hw + 1, h = 2 * hh + 1;
  Uint32 colour = faulty ? SDL_MapRGBA(s->format, 255, 0, 200, 255) : SDL_MapRGBA(s->format, 0, 229, 255, 255);
  int thick = faulty ? 6 : 3;
  Outline(s, left - 2, top - 2, w + 4, h + 4, thick + 4, SDL_MapRGBA(s->format, 0, 0, 0, 255));
  Outline(s, left, top, w, h, thick, colour);
  SDL_Rect centre = {x - 3, y - 3, 7, 7};
  SDL_FillRect(s, &centre, colour);
}
}  // namespace SurfaceDraw

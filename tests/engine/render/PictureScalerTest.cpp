#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/PictureScaler.h"

// A smaller copy keeps what nearest-pixel or two-by-two sampling would drop: each new pixel is
// the average of everything under it, and transparent pixels do not darken a shape's edge.
namespace {

SDL_Surface* Filled(int w, int h, Uint32 argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  return s;
}

Uint32 At(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

TEST(PictureScaler, AThinLineShrunkFourTimesShowsAsAQuarterInEveryNewPixel) {
  SDL_Surface* src = Filled(16, 16, 0xFFFFFFFFu);
  for (int y = 0; y < 16; ++y) reinterpret_cast<Uint32*>(static_cast<Uint8*>(src->pixels) + y * src->pitch)[5] = 0xFF000000u;
  SDL_Surface* out = PictureScaler::Scale(src, 4, 4);
  ASSERT_NE(out, nullptr);
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(At(out, 1, y), 0xFFBFBFBFu) << "the column holding the line, row " << y;  // 3/4 white
    EXPECT_EQ(At(out, 0, y), 0xFFFFFFFFu);
  }
  SDL_FreeSurface(out);
  SDL_FreeSurface(src);
}

TEST(PictureScaler, TransparentPixelsDoNotDarkenAnEdge) {
  SDL_Surface* src = Filled(4, 2, 0x00000000u);  // transparent black
  SDL_Rect right{2, 0, 2, 2};
  SDL_FillRect(src, &right, 0xFFFF0000u);
  SDL_Surface* out = PictureScaler::Scale(src, 1, 1);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(At(out, 0, 0), 0x80FF0000u) << "half covered: pure red at half alpha";
  SDL_FreeSurface(out);
  SDL_FreeSurface(src);
}

}  // namespace

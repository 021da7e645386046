#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/BlendFill.h"
#include "tests/support/FrameDifference.h"

// The own blended fill must give SDL's software renderer's pixels exactly, for every alpha,
// every colour value and every byte underneath, on the formats a window or an offscreen
// target has; and it must never write outside its rectangle or the surface.
namespace {

constexpr int W = 256, H = 4;

// Row 0 holds every byte value in every channel; the other rows are noise.
SDL_Surface* Background(Uint32 format) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, format);
  std::mt19937 random(11);
  for (int y = 0; y < H; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < W; ++x) row[x] = y == 0 ? Uint32(x) * 0x01010101u : random();
  }
  return s;
}

void SdlFill(SDL_Surface* s, const SDL_Rect& area, SDL_Color c) {
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(r, &area);
  SDL_RenderFlush(r);
  SDL_DestroyRenderer(r);
}

int Differences(SDL_Surface* a, SDL_Surface* b) { return DifferingPixels(a, b, ""); }

std::vector<SDL_Color> Colours() {
  std::vector<SDL_Color> out;
  const SDL_Color base[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {11, 21, 48, 0}, {255, 0, 128, 0}, {1, 254, 77, 0}};
  for (SDL_Color c : base)
    for (int a = 0; a < 256; ++a) out.push_back({c.r, c.g, c.b, Uint8(a)});
  for (int alpha : {1, 31, 128, 192, 254})
    for (int v = 0; v < 256; ++v) out.push_back({Uint8(v), Uint8(255 - v), Uint8(v * 37), Uint8(alpha)});
  return out;
}

class BlendFillFormat : public ::testing::TestWithParam<Uint32> {};

TEST_P(BlendFillFormat, GivesSdlsPixelsForEveryAlphaColourAndByteUnderneath) {
  BlendFill fill;
  // An odd width inside the surface: the four-at-a-time run, the single pixels after it, and
  // the untouched columns either side.
  const SDL_Rect area{1, 0, 253, H};
  int failures = 0;
  for (SDL_Color c : Colours()) {
    SDL_Surface* ours = Background(GetParam());
    SDL_Surface* sdl = Background(GetParam());
    ASSERT_TRUE(fill.Fill(ours, area, c));
    SdlFill(sdl, area, c);
    int differ = Differences(ours, sdl);
    if (differ && ++failures <= 5)
      ADD_FAILURE() << differ << " pixels differ for colour " << int(c.r) << "," << int(c.g) << "," << int(c.b)
                    << " alpha " << int(c.a);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdl);
  }
  EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, BlendFillFormat,
                         ::testing::Values(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888,
                                           SDL_PIXELFORMAT_RGBA8888));

TEST(BlendFill, ARectangleReachingPastTheSurfaceIsClippedToIt) {
  BlendFill fill;
  const SDL_Color c{200, 40, 90, 150};
  const SDL_Rect areas[] = {{-20, -3, 60, 5}, {230, 2, 100, 9}, {-5, -5, W + 10, H + 10}, {300, 0, 10, 4}};
  for (const SDL_Rect& area : areas) {
    SDL_Surface* ours = Background(SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sdl = Background(SDL_PIXELFORMAT_ARGB8888);
    EXPECT_TRUE(fill.Fill(ours, area, c));
    SdlFill(sdl, area, c);
    EXPECT_EQ(Differences(ours, sdl), 0) << "area " << area.x << "," << area.y << " " << area.w << "x" << area.h;
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdl);
  }
  // An empty rectangle draws nothing (SDL's renderer would widen it to one pixel; the UI
  // renderer never sends one).
  SDL_Surface* ours = Background(SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* untouched = Background(SDL_PIXELFORMAT_ARGB8888);
  EXPECT_TRUE(fill.Fill(ours, {5, 1, 0, 2}, c));
  EXPECT_EQ(Differences(ours, untouched), 0);
  SDL_FreeSurface(ours);
  SDL_FreeSurface(untouched);
}

TEST(BlendFill, ASurfaceOtherThanThirtyTwoBitsIsLeftToSdl) {
  BlendFill fill;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565);
  SDL_FillRect(s, nullptr, 0x1234);
  EXPECT_FALSE(fill.Fill(s, {0, 0, 8, 8}, {10, 20, 30, 100}));
  EXPECT_EQ(static_cast<Uint16*>(s->pixels)[9], 0x1234);
  SDL_FreeSurface(s);
  EXPECT_FALSE(fill.Fill(nullptr, {0, 0, 8, 8}, {10, 20, 30, 100}));
}

}  // namespace

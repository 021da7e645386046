// The cost of smooth pictures: making a copy at a drawn size (once per picture and size, then
// held by the texture cache) with the area-average filter against SDL's two-by-two linear
// stretch it replaced, and a stretched draw (a scale tween's frames) with linear filtering
// against nearest-pixel. Run: build/picture_scale
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/PictureScaler.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/Picture.h"

namespace {

// A busy picture: stripes and a gradient, as an illustration has.
SDL_Surface* Busy(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | Uint32((x * 255 / w) << 16) | Uint32(((x / 3 + y) & 1) ? 0xFF00 : 0) | Uint32(y & 0xFF);
  }
  return s;
}

// Arguments: target width and height of a copy of a 750x800 illustration.
void BM_CopyAreaAverage(benchmark::State& state) {
  SDL_Surface* src = Busy(750, 800);
  for (auto _ : state) {
    SDL_Surface* out = PictureScaler::Scale(src, int(state.range(0)), int(state.range(1)));
    benchmark::DoNotOptimize(out);
    SDL_FreeSurface(out);
  }
  SDL_FreeSurface(src);
}

void BM_CopyTwoByTwoLinear(benchmark::State& state) {
  SDL_Surface* src = Busy(750, 800);
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
  for (auto _ : state) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, int(state.range(0)), int(state.range(1)), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SoftStretchLinear(src, nullptr, out, nullptr);
    benchmark::DoNotOptimize(out);
    SDL_FreeSurface(out);
  }
  SDL_FreeSurface(src);
}

// A 750x1334 picture drawn 3.5 times its size, clipped to a 450x800 window (the warp's clock
// at the end of its tween); first argument 1 for linear filtering, 0 for nearest; second 1 for
// blended, 0 for copied (an opaque picture at full alpha).
void BM_StretchedDraw(benchmark::State& state) {
  auto target = RenderTarget::Offscreen(450, 800);
  SDL_Renderer* r = target->renderer();
  SDL_Surface* src = Busy(450, 800);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, src);
  SDL_SetTextureBlendMode(t, state.range(1) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(t, state.range(0) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_Rect dst{-563, -1000, 1575, 2800};
  for (auto _ : state) {
    SDL_RenderCopy(r, t, nullptr, &dst);
    SDL_RenderFlush(r);
  }
  SDL_DestroyTexture(t);
  SDL_FreeSurface(src);
}

}  // namespace

BENCHMARK(BM_CopyAreaAverage)->Args({450, 480})->Args({140, 149})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyTwoByTwoLinear)->Args({450, 480})->Args({140, 149})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StretchedDraw)->Args({0, 1})->Args({1, 1})->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

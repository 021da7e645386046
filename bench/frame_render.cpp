// Frame cost of a busy screen: a full-screen background, a 750x800 illustration, 15
// sprites with alpha and 5 blocks of Japanese text, drawn offscreen by the UI renderer
// at 540x960 and 750x1334. Beside it, the bare-SDL floor: the same pictures and text
// lines as ready textures, blitted with no scene, in the same run. A still screen
// (nothing changed, so no redraw) is measured too. Times are CPU time per frame.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/UiSystem.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The five text blocks of BusyScreen show this whole text; the bare SDL floor draws only its
// opening phrase, once per line.
const char* kStory = "探偵の朝は早い。事務所の窓から見える時計塔の針は、いつもより少しだけ遅れていた。誰が、なぜ針を止めたのか？";

// CPU time of the whole process: work on other threads counts, time spent sleeping does not.
double CpuMs() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Paints a picture whose red grows to the right and green downwards over a constant blue. With
// alpha set, it fades out from the centre.
std::shared_ptr<Picture> Gradient(int w, int h, bool alpha, const char* name) {
  auto p = Picture::Solid(w, h, 0xFF000000u, name);
  SDL_Surface* s = p->surface();
  for (int y = 0; y < h; ++y) {
    // Rows are found through the pitch, in bytes, because a surface row may be longer than its
    // pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      // The divisor is just over half the diagonal of a square of side w, so the result stays in 0
      // to 255 as long as the picture is no taller than wide. At 128x128 the far corner is 90.5
      // away against 90.9, which leaves alpha 1.
      Uint32 a = alpha ? static_cast<Uint32>(255 * (1 - std::hypot(x - w / 2.0, y - h / 2.0) / (w * 0.71))) : 255;
      row[x] = (a << 24) | ((x * 255 / w) << 16) | ((y * 255 / h) << 8) | 0x80;
    }
  }
  return p;
}

// The scene is declared before the UI system attached to it, so it is destroyed after it.
struct BusyScreen {
  std::unique_ptr<Scene> scene = std::make_unique<Scene>();
  std::unique_ptr<UiSystem> ui;

  BusyScreen(int w, int h) {
    UiSystem::Options o;
    o.width = w;
    o.height = h;
    o.offscreen = true;
    ui = std::make_unique<UiSystem>(o);
    ui->Attach(*scene);
    GameObject* canvas = scene->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    auto add = [&](const char* name, Vector2 pos, Vector2 size) {
      GameObject* go = canvas->CreateChild(name);
      go->transform().anchoredPosition = pos;
      go->transform().sizeDelta = size;
      return go;
    };
    add("bg", {0, 0}, {750, 1334})->AddComponent<Image>()->SetSprite(Sprite::Of(Gradient(750, 1334, false, "bg"), "bg"));
    add("illust", {0, 167}, {750, 800})
        ->AddComponent<Image>()
        ->SetSprite(Sprite::Of(Gradient(750, 800, false, "illust"), "illust"));
    auto sprite = Sprite::Of(Gradient(128, 128, true, "spark"), "spark");
    for (int i = 0; i < 15; ++i) {
      // Three rows of five: i = 7 is column 2 of row 1, at x = -300 + 300 = 0 and y = -250 - 130 =
      // -380.
      auto* im = add("spark", {-300.0f + (i % 5) * 150, -250.0f - (i / 5) * 130}, {128, 128})->AddComponent<Image>();
      im->SetSprite(sprite);
      im->color.a = 0.8f;
    }
    for (int i = 0; i < 5; ++i) {
      // The first two blocks sit near the top at y 600 and 560, the other three near the bottom at
      // -480, -520 and -560. Their boxes are 120 high but only 40 apart, so they overlap.
      auto* t = add("text", {0, 600.0f - i * 40 - (i > 1 ? 1000 : 0)}, {700, 120})->AddComponent<Text>();
      t->text = kStory;
      t->fontSize = 30;
    }
  }
};

// Sorts the caller's samples in place, so their frame order is lost. With no samples it sets no
// counters.
void Report(benchmark::State& state, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return;
  state.counters["median_ms"] = ms[ms.size() / 2];
  // Up to 100 samples this picks the slowest frame; with 200 it picks index 198, the second
  // slowest.
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void BM_BusyFrame(benchmark::State& state) {
  BusyScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  screen.ui->Render(true);
  screen.ui->Render(true);  // pictures scaled once for this window size
  std::vector<double> ms;
  for (auto _ : state) {
    double t0 = CpuMs();
    screen.ui->Render(true);
    ms.push_back(CpuMs() - t0);
  }
  Report(state, ms);
}

void BM_StillFrame(benchmark::State& state) {
  BusyScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // One full draw comes first, so the timed calls find a screen that has already been drawn and
  // that nothing changes in between.
  screen.ui->Render(true);
  std::vector<double> ms;
  for (auto _ : state) {
    double t0 = CpuMs();
    benchmark::DoNotOptimize(screen.ui->Render(false));
    ms.push_back(CpuMs() - t0);
  }
  Report(state, ms);
}

// The floor: the same draws straight through SDL from ready textures of the final size.
void BM_BareSdlFloor(benchmark::State& state) {
  int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  auto target = RenderTarget::Offscreen(w, h);
  SDL_Renderer* r = target->renderer();
  // The smaller ratio fits the whole 750x1334 layout into the window. At 540x960 the height
  // decides, with 0.7196 against 0.72, and the background becomes 539 pixels wide.
  float s = std::min(w / 750.0f, h / 1334.0f);
  // Resamples a picture once to its drawn size, so the timed copies need no scaling. The caller
  // owns the returned texture.
  auto texture = [&](const std::shared_ptr<Picture>& p, int tw, int th) {
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SoftStretchLinear(p->surface(), nullptr, sized, nullptr);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, sized);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(sized);
    return t;
  };
  SDL_Texture* bg = texture(Gradient(750, 1334, false, "bg"), int(750 * s), int(1334 * s));
  SDL_Texture* il = texture(Gradient(750, 800, false, "illust"), int(750 * s), int(800 * s));
  SDL_Texture* sp = texture(Gradient(128, 128, true, "spark"), int(128 * s), int(128 * s));
  FontLibrary fonts;
  std::vector<SDL_Texture*> lines;
  std::vector<SDL_Rect> lineRects;
  for (int i = 0; i < 15; ++i) {
    // Text is rasterized here, before timing, so the loop only copies finished lines. Each line's
    // rectangle takes the surface's own size to avoid stretching.
    SDL_Surface* ls = TTF_RenderUTF8_Blended(fonts.At(int(30 * s)), "探偵の朝は早い。事務所の窓から見える", {255, 255, 255, 255});
    lines.push_back(SDL_CreateTextureFromSurface(r, ls));
    lineRects.push_back({int(25 * s), int((40 + i * 36) * s), ls->w, ls->h});
    SDL_FreeSurface(ls);
  }
  std::vector<double> ms;
  for (auto _ : state) {
    double t0 = CpuMs();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_Rect d{0, 0, int(750 * s), int(1334 * s)};
    SDL_RenderCopy(r, bg, nullptr, &d);
    // The top edge at 100 matches the illustration in BusyScreen: half of 1334, less the offset
    // 167, less half its height, 400.
    d = {0, int(100 * s), int(750 * s), int(800 * s)};
    SDL_RenderCopy(r, il, nullptr, &d);
    // 204 is 0.8 * 255, the alpha BusyScreen gives its sparks.
    SDL_SetTextureAlphaMod(sp, 204);
    for (int i = 0; i < 15; ++i) {
      d = {int((11 + (i % 5) * 150) * s), int((860 + (i / 5) * 130) * s), int(128 * s), int(128 * s)};
      SDL_RenderCopy(r, sp, nullptr, &d);
    }
    for (size_t i = 0; i < lines.size(); ++i) SDL_RenderCopy(r, lines[i], nullptr, &lineRects[i]);
    // Presenting belongs inside the timed part because SDL may queue the copies and carry them out
    // only here.
    SDL_RenderPresent(r);
    ms.push_back(CpuMs() - t0);
  }
  Report(state, ms);
  // Textures belong to the renderer, so they are destroyed while target is still alive.
  for (SDL_Texture* t : lines) SDL_DestroyTexture(t);
  SDL_DestroyTexture(bg);
  SDL_DestroyTexture(il);
  SDL_DestroyTexture(sp);
}

}  // namespace

// 750x1334 is the layout's own size, drawn at scale 1; the smaller window exercises the scaled
// case.
BENCHMARK(BM_BusyFrame)->Args({540, 960})->Args({750, 1334})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlFloor)->Args({540, 960})->Args({750, 1334})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillFrame)->Args({750, 1334})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

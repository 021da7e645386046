#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/app/UiSystem.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/FrameDifference.h"

// What the renderer draws into the target's pixels itself (fills, a fill over a fill, opaque
// pictures copied, elements under an opaque fill left out) must give the reference renderer's
// frame exactly: a card screen that has each case, at sizes that scale it unevenly, offscreen
// and in a window (whose surface has a pixel format of its own).
namespace {

struct Target {
  int width, height;
  bool window;
};
void PrintTo(const Target& t, std::ostream* os) { *os << t.width << "x" << t.height << (t.window ? " window" : " offscreen"); }

// An opaque picture whose every row and column differs, so a row or column copied from the
// wrong place shows.
std::shared_ptr<Picture> Pattern(int w, int h, const char* name) {
  auto p = Picture::Solid(w, h, 0xFF000000u, name);
  SDL_Surface* s = p->surface();
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | Uint32(x * 7 % 256) << 16 | Uint32(y * 5 % 256) << 8 | Uint32((x ^ y) & 255);
  }
  return p;
}

struct DirectDrawing : UiFixture, ::testing::WithParamInterface<Target> {
  GameObject* Add(GameObject* parent, const char* name, Vector2 pos, Vector2 size) {
    GameObject* go = parent->CreateChild(name);
    go->transform().anchoredPosition = pos;
    go->transform().sizeDelta = size;
    return go;
  }
  Image* Fill(GameObject* parent, const char* name, Vector2 pos, Vector2 size, Color c) {
    auto* im = Add(parent, name, pos, size)->AddComponent<Image>();
    im->color = c;
    return im;
  }
  Image* Picture(GameObject* parent, const char* name, Vector2 pos, Vector2 size, std::shared_ptr<::Picture> p) {
    auto* im = Add(parent, name, pos, size)->AddComponent<Image>();
    im->SetSprite(Sprite::Of(p, name));
    return im;
  }

  void Build() {
    GameObject* canvas = scene->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    Picture(canvas, "bg", {0, 0}, {750, 1334}, Pattern(750, 1334, "bg"));
    // Under the card, and wholly inside it: left out by the renderer.
    Fill(canvas, "panel", {0, -300}, {600, 500}, {0.05f, 0.1f, 0.2f, 0.75f});
    auto* label = Add(canvas, "label", {0, -250}, {300, 60})->AddComponent<Text>();
    label->text = "広告";
    label->fontSize = 32;
    Picture(canvas, "badge", {-200, -400}, {80, 80}, Pattern(80, 80, "badge"))->color.a = 0.6f;
    // Reaching a little past the card's right edge: it must still be drawn.
    Fill(canvas, "edge", {296, -150}, {12, 40}, {1, 0.9f, 0, 0.8f});
    // The card, a lighter inner area and a band on that: one colour each.
    Image* card = Fill(canvas, "card", {0, -300}, {600, 500}, {0.1f, 0.45f, 0.42f, 1});
    Image* frame = Fill(card->gameObject(), "frame", {0, 0}, {588, 488}, {1, 1, 1, 0.12f});
    Fill(frame->gameObject(), "band", {0, 100}, {400, 60}, {0.9f, 0.2f, 0.3f, 0.5f});
    // Half over the card, half over the picture: blended pixel by pixel.
    Fill(canvas, "shade", {300, 0}, {300, 200}, {0, 0, 0, 0.45f});
    // Opaque pictures: one cut by a mask on its left, top and bottom (its copy starts inside
    // the picture, on both axes), one tinted.
    GameObject* window = Add(canvas, "window", {-150, 350}, {260, 180});
    window->AddComponent<RectMask2D>();
    Picture(window, "view", {-37, 23}, {320, 240}, Pattern(320, 240, "view"));
    Picture(canvas, "tinted", {200, 350}, {160, 120}, Pattern(160, 120, "tinted"))->color = {0.5f, 1, 1, 1};
  }

  void StartOnTarget() {
    const Target& t = GetParam();
    Start(t.width, t.height);
    if (!t.window) return;
    probe.reset();
    ui.reset();
    UiSystem::Options o;
    o.width = t.width;
    o.height = t.height;
    o.resizable = false;
    ui = std::make_unique<UiSystem>(o);
    ui->Attach(*scene);
  }

  int Differences() {
    const Target& t = GetParam();
    reference = t.window ? RenderTarget::Window("reference", t.width, t.height, false)
                         : RenderTarget::Offscreen(t.width, t.height);
    plain = std::make_unique<UiRenderer>(*reference, fonts);
    plain->SetPlainDrawing(true);
    for (int i = 0; i < 3; ++i) {  // a few frames: textures settle at their drawn sizes
      Frames(1);
      ui->Render(true);
      plain->Render(scene->root(), true);
    }
    SDL_Surface* a = ui->target().ReadPixels();
    SDL_Surface* b = reference->ReadPixels();
    int differ = DifferingPixels(a, b, "direct_drawing_" + std::to_string(a->w) + (t.window ? "_window" : ""));
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return differ;
  }

  FontLibrary fonts;
  std::unique_ptr<RenderTarget> reference;
  std::unique_ptr<UiRenderer> plain;
};

TEST_P(DirectDrawing, FillsCopiesAndLeftOutElementsGiveTheReferenceFrame) {
  StartOnTarget();
  if (GetParam().window && ui->target().offscreen()) GTEST_SKIP() << "no window on this video driver";
  Build();
  EXPECT_EQ(Differences(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DirectDrawing,
                         ::testing::Values(Target{450, 800, false}, Target{540, 960, false}, Target{750, 1334, false},
                                           Target{401, 733, false}, Target{450, 800, true}, Target{540, 960, true}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  (info.param.window ? "Window" : "");
                         });

}  // namespace

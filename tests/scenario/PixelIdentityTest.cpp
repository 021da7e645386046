#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/UiRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/FrameDifference.h"
#include "tests/support/GameHarness.h"

// The renderer's shortcuts (opaque pictures copied without blending, elements off screen
// left out, pictures scaled once to the size drawn) must not change a single pixel: every
// screen and dialog of the real scene, drawn by the game, equals the same frame drawn by a
// reference renderer that blends every picture and draws everything.
namespace {

struct Size {
  int width, height;
};

class PixelIdentity : public ::testing::TestWithParam<Size> {
 protected:
  void SetUp() override {
    std::ofstream(content.file("stages.json")) << GameHarness::MinimalDocument();
    game = std::make_unique<GameHarness>("file://" + content.file("stages.json"), "", GetParam().width,
                                         GetParam().height);
    reference = RenderTarget::Offscreen(GetParam().width, GetParam().height);
    plain = std::make_unique<UiRenderer>(*reference, fonts);
    plain->SetPlainDrawing(true);
    // The reference draws every frame too, so both have seen the same sizes of everything.
    game->app().AddAfterFrame([this] { plain->Render(game->app().scene().root(), false); });
  }

  // The number of pixels that differ between the game's frame and the reference frame.
  int Differences(const std::string& what) {
    game->ui().Render(true);
    plain->Render(game->app().scene().root(), true);
    SDL_Surface* a = game->ui().target().ReadPixels();
    SDL_Surface* b = reference->ReadPixels();
    int differ = DifferingPixels(a, b, "pixel_identity_" + what);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return differ;
  }

  TempDir content;
  std::unique_ptr<GameHarness> game;
  FontLibrary fonts;
  std::unique_ptr<RenderTarget> reference;
  std::unique_ptr<UiRenderer> plain;
};

TEST_P(PixelIdentity, EveryScreenAndDialogDrawsAsTheReferenceRenderer) {
  LayerManager& layers = *LayerManager::Instance();
  UIManager& ui = *UIManager::Instance();
  EXPECT_EQ(Differences("title"), 0);
  ui.IsHeader = true;
  for (auto& [name, go] : layers.layers()) {
    layers.ChangeLayer(name, true);
    game->Advance(0.2);  // mid cross-fade: pictures at partial alpha
    EXPECT_EQ(Differences(name + "_fading"), 0) << name;
    game->Advance(1);
    EXPECT_EQ(Differences(name), 0) << name;
  }
  for (auto& [name, dialog] : ui.dialogs()) {
    ui.ShowDialog(name);
    game->Advance(0.1);  // sliding in
    EXPECT_EQ(Differences(name + "_sliding"), 0) << name;
    game->Advance(1);
    EXPECT_EQ(Differences(name), 0) << name;
    ui.HideDialog(name);
    game->Advance(1);
  }
  // An opaque picture drawn at partial alpha is blended like any other.
  layers.SetLayer("TopLayer");
  auto* bg = game->app().scene().root().Find("Canvas/Layers/TopLayer/bg")->GetComponent<Image>();
  ASSERT_NE(bg, nullptr);
  bg->color.a = 0.5f;
  game->Frames(1);
  EXPECT_EQ(Differences("half_alpha"), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, PixelIdentity, ::testing::Values(Size{450, 800}, Size{750, 1334}, Size{540, 960}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

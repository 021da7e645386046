#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/RenderTarget.h"
#include "game/ui/UIManager.h"
#include "game/ui/DialogBase.h"
#include "tests/support/FrameDifference.h"
#include "tests/support/GameHarness.h"

// A picture shown at two sizes in one run (a case's after picture is also its thumbnail on the
// case list) is drawn at each size from a copy made for that size: the play screen after the
// case list has drawn the thumbnail is the same, pixel for pixel, as that screen from a fresh
// start.
namespace {

std::string ContentUrl() { return std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json"; }

const char* ILLUSTRATION = "Canvas/Layers/PlayLayer/StageImage";

struct ScaledPicture : ::testing::Test {
  void Boot() {
    game.reset();
    game = std::make_unique<GameHarness>(ContentUrl(), "", 450, 800);
    ASSERT_TRUE(game->FramesUntilContent());
    game->Advance(1.5);
    game->Do({{"cmd", "call"}, {"op", "SetDebugMode"}});
  }
  // Enters the section and closes the dialogs that open over it.
  void Enter(int stage, int section) {
    auto a = game->Do({{"cmd", "call"}, {"op", "Play"}, {"case", stage}, {"section", section}});
    ASSERT_TRUE(a["ok"]) << a.dump();
    game->Advance(4.5);
    for (const char* dialog : {"ReviewDialog", "QuestionDialog", "QuestionImageDialog"})
      if (UIManager::Instance()->GetDialog(dialog)->isOpen()) {
        game->Do({{"cmd", "tap"}, {"path", std::string("Canvas/Dialogs/") + dialog + "/btn_close"}});
        game->Advance(0.9);
      }
    game->Advance(1);
  }
  // The illustration as drawn now, cut from the frame.
  SDL_Surface* Illustration() {
    auto found = game->Do({{"cmd", "find"}, {"path", ILLUSTRATION}});
    EXPECT_TRUE(found.value("exists", false)) << found.dump();
    auto w = found["window"];
    SDL_Rect area{w.value("x", 0), w.value("y", 0), w.value("w", 0), w.value("h", 0)};
    game->ui().Render(true);
    SDL_Surface* frame = game->ui().target().ReadPixels();
    SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, frame->format->format);
    SDL_BlitSurface(frame, &area, cut, nullptr);
    SDL_FreeSurface(frame);
    return cut;
  }

  std::unique_ptr<GameHarness> game;
};

TEST_F(ScaledPicture, ThePlayScreenAfterTheCaseListIsTheSameAsFromAFreshStart) {
  for (int stage : {0}) {
    Boot();
    Enter(stage, 1);
    SDL_Surface* fresh = Illustration();

    Boot();
    Enter(stage, 0);
    game->Do({{"cmd", "tap"}, {"path", "Canvas/Layers/PlayLayer/btn_back"}});
    game->Advance(3);
    game->ui().Render(true);  // the case list drawn, with case 1's thumbnail
    Enter(stage, 1);
    SDL_Surface* after = Illustration();

    ASSERT_EQ(fresh->w, after->w);
    ASSERT_EQ(fresh->h, after->h);
    EXPECT_EQ(DifferingPixels(after, fresh, "after_case_list_" + std::to_string(stage + 1)), 0)
        << "case " << stage + 1 << ", section 2";
    SDL_FreeSurface(fresh);
    SDL_FreeSurface(after);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/content/RemoteDataManager.h"
#include "game/ui/LayerBase.h"
#include "game/ui/LayerManager.h"
#include "tests/support/GameHarness.h"

// Walks every screen that shows a banner or a rectangle ad through the automation
// driver, as a player reaches it, and checks that no control of the screen lies under an
// ad: the ads draw over the game, so a control under one could not be tapped.
namespace {

std::string ContentUrl() { return std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json"; }

struct Box {
  float x, y, w, h;
  bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

Box BoxOf(const nlohmann::json& r) { return {r["x"], r["y"], r["w"], r["h"]}; }

std::string PathOf(const GameObject* go) {
  std::string path = go->name();
  for (const GameObject* p = go->parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// The controls under `root` a player needs: every shown object named btn_…
void Controls(const GameObject* root, std::vector<std::string>& out) {
  for (auto& child : root->children()) {
    if (!child->activeSelf()) continue;
    if (child->name().rfind("btn_", 0) == 0) out.push_back(PathOf(child.get()));
    Controls(child.get(), out);
  }
}

struct AdPlacement : ::testing::Test {
  void SetUp() override {
    game = std::make_unique<GameHarness>(ContentUrl(), "", 450, 800);
    ASSERT_TRUE(game->FramesUntilContent());
    game->Advance(2.5);
  }
  nlohmann::json Do(const nlohmann::json& c) { return game->Do(c); }
  std::string Layer() { return LayerManager::Instance()->LayerNanme; }
  void Tap(const std::string& path) { ASSERT_TRUE(Do({{"cmd", "tap"}, {"path", path}})["hit"]) << path; }
  void CloseDialogs() {
    for (int i = 0; i < 4; ++i) {
      auto open = game->State()["dialogs"];
      if (open.empty()) break;
      Tap("Canvas/Dialogs/" + open.back().get<std::string>() + "/btn_close");
      game->Advance(0.9);
    }
    game->Advance(0.6);
  }
  const Section& SectionAt(int c, int s) { return RemoteDataManager::Instance()->GetData()[c].Section[s]; }
  void Answer(int c, int s, bool right) {
    const Section& x = SectionAt(c, s);
    float px = right ? x.AnswerX + x.AnswerW / 2.0f : 2, py = right ? x.AnswerY + x.AnswerH / 2.0f : 2;
    ASSERT_TRUE(Do({{"cmd", "tap_picture"}, {"x", px}, {"y", py}})["ok"]);
    game->Advance(1.3);
  }

  // Compares the shown banner and rectangle ads with the controls of the shown screen
  // (and of the header when it is in place); `only` replaces the screen's controls by
  // those of a pop-up covering it.
  void Check(const std::string& where, std::vector<std::string> only = {}) {
    SCOPED_TRACE(where + " on " + Layer());
    std::vector<std::string> controls = std::move(only);
    if (controls.empty()) Controls(LayerManager::Instance()->GetLayer(Layer())->gameObject(), controls);
    auto state = game->State();
    if (state["header"]["state"] == "shown") controls.push_back("Canvas/HeaderArea/Header/btn_back");
    int shown = 0;
    for (auto& ad : state["ads"]) {
      std::string format = ad["format"];
      if (!ad["visible"].get<bool>() || (format != "banner" && format != "rectangle" && format != "network2")) continue;
      ++shown;
      for (auto& path : controls) {
        auto found = Do({{"cmd", "find"}, {"path", path}});
        ASSERT_TRUE(found["exists"]) << path;
        if (!found["active"].get<bool>()) continue;
        EXPECT_FALSE(BoxOf(ad["rect"]).Overlaps(BoxOf(found["rect"])))
            << path << " " << found["rect"].dump() << " lies under the " << format << " " << ad["rect"].dump();
      }
    }
    EXPECT_GT(shown, 0) << "the walk should reach an ad here";
  }

  std::unique_ptr<GameHarness> game;
};

TEST_F(AdPlacement, NoControlLiesUnderABannerOrRectangleAd) {
  ASSERT_TRUE(Do({{"cmd", "call"}, {"op", "Play"}, {"case", 0}, {"section", 0}})["ok"]);
  game->Advance(4.5);
  CloseDialogs();
  Check("the play screen");

  Answer(0, 0, true);
  ASSERT_EQ(Layer(), "ClearLayer");
  Check("the cleared screen's rectangle");
  Tap("Canvas/Layers/ClearLayer/btn_next");
  game->Advance(1.5);
  ASSERT_EQ(Layer(), "NextLayer");
  Check("the answer screen's banner");
  Tap("Canvas/Layers/NextLayer/btn_next");
  game->Advance(7.5);  // the warp to the second section
  CloseDialogs();
  ASSERT_EQ(Layer(), "PlayLayer");

  Answer(0, 1, false);
  ASSERT_EQ(Layer(), "MissLayer");
  Check("the missed screen's rectangle");
  Tap("Canvas/Layers/MissLayer/btn_next");
  game->Advance(1.5);
  ASSERT_EQ(Layer(), "RetryLayer");
  Check("the retry screen's rectangle");
  Tap("Canvas/Layers/RetryLayer/btn_retry");
  game->Advance(1.5);
  CloseDialogs();

  // The third result screen: the trap pop-up covers the screen, and its close button lies
  // clear of the centred trap ad.
  Answer(0, 1, false);
  ASSERT_EQ(Layer(), "MissLayer");
  game->Advance(1.6);
  Check("the missed screen's trap", {"Canvas/Layers/MissLayer/Trap/btn_close"});
  Tap("Canvas/Layers/MissLayer/Trap/btn_close");
  Check("the missed screen after the trap");
  Tap("Canvas/Layers/MissLayer/btn_next");
  game->Advance(1.5);
  Tap("Canvas/Layers/RetryLayer/btn_list");
  game->Advance(1.5);
  ASSERT_EQ(Layer(), "StageSelectLayer");
  Check("the case list");
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/GameHarness.h"

// The keys a desktop player uses, pressed through the automation's key command as a player
// presses them: Enter through the title and the prologue into a case, Escape closing each
// dialog, then each screen, back to the title and to the question whether to quit.
namespace {

std::string ContentUrl() { return std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json"; }

struct Keys : ::testing::Test {
  void SetUp() override {
    game = std::make_unique<GameHarness>(ContentUrl(), "", 450, 800);
    ASSERT_TRUE(game->FramesUntilContent());
    game->Advance(1.5);
  }
  // Presses the key, lets the screen settle, and returns what it pressed ("" for nothing).
  std::string Key(const std::string& key, bool alt = false) {
    auto a = game->Do({{"cmd", "key"}, {"key", key}, {"alt", alt}});
    EXPECT_TRUE(a["ok"]) << a.dump();
    game->Advance(1.5);
    return a["pressed"].is_string() ? a["pressed"].get<std::string>() : "";
  }
  std::string Layer() { return game->State()["layer"]; }
  nlohmann::json Dialogs() { return game->State()["dialogs"]; }

  std::unique_ptr<GameHarness> game;
};

TEST_F(Keys, EnterPlaysAndEscapeGoesBackThroughEverySurfaceToTheQuitQuestion) {
  EXPECT_EQ(Key("Return"), "Canvas/Layers/TopLayer/btn_start");
  // The prologue's 次へ, page by page, until the case begins.
  for (int page = 0; page < 10 && Layer() == "TutorialLayer"; ++page)
    EXPECT_EQ(Key("Space"), "Canvas/Layers/TutorialLayer/Button");
  ASSERT_EQ(Layer(), "PlayLayer");
  game->Advance(3);
  // Each Escape closes the dialog on top, as its close button does.
  for (int round = 0; round < 6 && !Dialogs().empty(); ++round) {
    std::string top = Dialogs().back();
    EXPECT_EQ(Key("Escape"), "Canvas/Dialogs/" + top + "/btn_close");
  }
  ASSERT_TRUE(Dialogs().empty());
  EXPECT_EQ(Key("Escape"), "Canvas/Layers/PlayLayer/btn_back");
  EXPECT_EQ(Layer(), "StageSelectLayer");
  EXPECT_EQ(Key("Escape"), "Canvas/HeaderArea/Header/btn_back");  // the case list's back is the header's
  EXPECT_EQ(Layer(), "TopLayer");

  // On the title Escape asks whether to quit; Escape again answers no and the game goes on.
  EXPECT_EQ(Key("Escape"), "");
  auto s = game->State();
  ASSERT_TRUE(s["systemDialog"].is_object());
  EXPECT_EQ(s["systemDialog"]["message"], "ゲームを終了しますか？");
  EXPECT_EQ(Key("Escape"), "SystemDialog/panel/card/btn_no");
  EXPECT_TRUE(game->State()["systemDialog"].is_null());
  EXPECT_FALSE(game->app().quitRequested());
  // Asked again, Enter answers yes: the game ends as on closing its window.
  Key("Escape");
  EXPECT_EQ(Key("Return"), "SystemDialog/panel/card/btn_yes");
  EXPECT_TRUE(game->app().quitRequested());
}

TEST_F(Keys, FullScreenSwitchesWithF11AndAltEnterOnly) {
  struct Case {
    const char* key;
    bool alt;
    bool fullScreenAfter;
  } cases[] = {{"F11", false, true}, {"F11", false, false}, {"Return", true, true}, {"Return", true, false}};
  for (const Case& c : cases) {
    auto a = game->Do({{"cmd", "key"}, {"key", c.key}, {"alt", c.alt}});
    EXPECT_EQ(a["fullScreen"], c.fullScreenAfter) << c.key;
    EXPECT_TRUE(a["pressed"].is_null()) << c.key;
  }
  EXPECT_EQ(Layer(), "TopLayer");
}

TEST_F(Keys, AKeyThatIsNotANameIsRefused) {
  auto a = game->Do({{"cmd", "key"}, {"key", "NoSuchKey"}});
  EXPECT_FALSE(a["ok"]);
  EXPECT_NE(a.value("error", std::string()).find("NoSuchKey"), std::string::npos);
}

}  // namespace

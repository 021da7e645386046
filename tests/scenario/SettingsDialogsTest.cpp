/*
 * Checks the settings and review dialogs by opening them through UIManager and tapping their
 * buttons by canvas path. Each test gets its own booted game, then compares the effects in three
 * places: the game's singletons, the URLs recorded by UrlOpener and the State() snapshot. Much of
 * what a tap starts finishes later, so the Advance calls between steps are part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/EditorSettingData.h"
#include "game/core/GameManager.h"
#include "game/dialogs/ConfigDialog.h"
#include "game/dialogs/ReviewDialog.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/GameHarness.h"

// The settings and review dialogs on the sample content, tapped as a player taps them.
namespace {

std::string ContentUrl() { return std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json"; }

struct SettingsDialogs : ::testing::Test {
  void SetUp() override {
    game = std::make_unique<GameHarness>(ContentUrl(), "", 450, 800);
    ASSERT_TRUE(game->FramesUntilContent());
    game->Advance(1.5);
    ASSERT_TRUE(gm().LoadDone);
    // Discards URLs recorded so far, so the exact list comparisons in the tests see only what
    // their own taps opened.
    UrlOpener::TakeOpened();
  }
  GameManager& gm() { return *GameManager::Instance(); }
  UIManager& ui() { return *UIManager::Instance(); }
  // The cast is unchecked: the name must belong to a ConfigDialog.
  ConfigDialog& config() { return *static_cast<ConfigDialog*>(ui().GetDialog("ConfigDialog")); }
  void Tap(const std::string& path) { ASSERT_TRUE(game->Do({{"cmd", "tap"}, {"path", path}})["hit"]) << path; }
  void OpenConfig() {
    // Advancing 0.6 s outlasts the 0.5 s display time set here, so taps that follow meet a fully
    // shown dialog.
    ui().DialogDispTime = 0.5f;
    ui().ShowDialog("ConfigDialog");
    game->Advance(0.6);
  }

  std::unique_ptr<GameHarness> game;
};

// Section numbers are zero-based in the game and one-based in the text: CurrentSection 0 gives 第1問
// and 2 gives 第3問. The dialog is shown a second time without a close, which proves the text is
// rebuilt on each showing.
TEST_F(SettingsDialogs, TheShareTextNamesTheCaseSelectedAtEachOpeningLockedOrNot) {
  gm().SelectStageNumber = 2;  // locked on a new game, as after a tap on it in the case list
  gm().CurrentSection = 0;
  OpenConfig();
  EXPECT_EQ(config()._shareText, "「第三の事件　雪の朝の足あと」の第1問を解いたよ！ きみはこの謎が解けるかな？ #ズイケツ探偵事件簿");
  gm().SelectStageNumber = 0;
  gm().CurrentSection = 2;
  OpenConfig();
  EXPECT_EQ(config()._shareText, "「第一の事件　消えた指輪」の第3問を解いたよ！ きみはこの謎が解けるかな？ #ズイケツ探偵事件簿");
  Tap("Canvas/Dialogs/ConfigDialog/btn_share");
  game->Advance(1.1);  // the share sheet opens a second after the request
  auto last = game->State()["share"]["last"];
  ASSERT_TRUE(last.is_object());
  EXPECT_NE(last["text"].get<std::string>().find(config()._shareText), std::string::npos);
}

TEST_F(SettingsDialogs, TheMusicButtonSwitchesBothGroupsThePictureAndTheMusic) {
  OpenConfig();
  ASSERT_TRUE(gm().IsBGM);
  auto* picture = config().gameObject()->Find("btn_music")->GetComponent<Image>();
  // Reading the state drops the sounds gathered so far, so bgk_music found at the end must come
  // from the taps below.
  game->State();
  Tap("Canvas/Dialogs/ConfigDialog/btn_music");
  EXPECT_FALSE(gm().IsBGM);
  EXPECT_FALSE(SoundManager::Instance()->IsMusicOn());
  EXPECT_FALSE(SoundManager::Instance()->IsSoundEffectsOn());
  EXPECT_EQ(picture->sprite(), config()._bgmOff);
  Tap("Canvas/Dialogs/ConfigDialog/btn_music");
  EXPECT_TRUE(gm().IsBGM);
  EXPECT_TRUE(SoundManager::Instance()->IsSoundEffectsOn());
  EXPECT_EQ(picture->sprite(), config()._bgmOn);
  auto state = game->State();
  bool music = false;
  for (auto& s : state["sounds"]) music = music || s["id"] == "bgk_music";
  EXPECT_TRUE(music);
}

TEST_F(SettingsDialogs, TheLinksOpenTheStorePageAndTheRecruitingPage) {
  OpenConfig();
  Tap("Canvas/Dialogs/ConfigDialog/btn_review");
  Tap("Canvas/Dialogs/ConfigDialog/btn_recruit");
  EXPECT_EQ(UrlOpener::TakeOpened(),
            (std::vector<std::string>{"https://zuiketsu.example/app", EditorSettingData::Load()->RECRUIT_URL}));
}

TEST_F(SettingsDialogs, TheCloseGivesTapsBackHalfASecondLaterWhereverItWasOpened) {
  // Starts from false so that the later true can only come from the close. The checks at 0.45 s
  // and 0.55 s bracket the half-second delay.
  gm().isPlaying = false;
  OpenConfig();
  Tap("Canvas/Dialogs/ConfigDialog/btn_close");
  game->Advance(0.45);
  EXPECT_FALSE(gm().isPlaying);
  game->Advance(0.1);
  EXPECT_TRUE(gm().isPlaying);
  EXPECT_FALSE(config().isOpen());
  EXPECT_FALSE(game->State()["overFade"]["enabled"]);
}

TEST_F(SettingsDialogs, TheDefaultReviewRecordsTheReviewWithoutAHintAndItsCloseLeavesTheDimming) {
  auto* review = static_cast<ReviewDialog*>(ui().GetDialog("ReviewDialog"));
  // The default event is set before showing; HintCount staying 0 below shows that this form grants
  // no hint.
  review->SetDefaultEvent("ごレビューをお願いします");
  ui().ShowDialog("ReviewDialog");
  game->Advance(0.6);
  Tap("Canvas/Dialogs/ReviewDialog/btn_review");
  EXPECT_EQ(UrlOpener::TakeOpened(), (std::vector<std::string>{"https://zuiketsu.example/app"}));
  EXPECT_TRUE(gm().IsReviewDone);
  EXPECT_EQ(gm().HintCount, 0);
  EXPECT_FALSE(review->isOpen());

  // Shown again because the review button has already closed it; the close button needs an open
  // dialog.
  ui().ShowDialog("ReviewDialog");
  game->Advance(0.6);
  Tap("Canvas/Dialogs/ReviewDialog/btn_close");
  game->Advance(0.6);
  EXPECT_FALSE(review->isOpen());
  EXPECT_TRUE(game->State()["overFade"]["enabled"]);  // left to the dialog underneath
}

}  // namespace

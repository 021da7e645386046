#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/screens/ListLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/ModelManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

// The title, the prologue and the case list on the shipped sample content, driven by taps
// through the automation driver as a player drives them.
namespace {

const std::string TOP = "Canvas/Layers/TopLayer/";
const std::string TUTORIAL = "Canvas/Layers/TutorialLayer/";
const std::string LIST = "Canvas/Layers/StageSelectLayer/";
const std::string ITEMS = LIST + "ScrollView/Viewport/Content/";

std::string ContentUrl() { return std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json"; }

struct Title : ::testing::Test {
  // Boots on `dataDir` (a fresh one when empty) and waits until the game is ready.
  void Boot(const std::string& dataDir = "") {
    game.reset();
    game = std::make_unique<GameHarness>(ContentUrl(), dataDir, 450, 800);
    ASSERT_TRUE(game->FramesUntilContent());
    game->Advance(1.5);
    ASSERT_TRUE(gm().LoadDone);
    game->State();  // drop the start-up's sounds, events and log
  }

  GameManager& gm() { return *GameManager::Instance(); }
  std::string Layer() { return LayerManager::Instance()->LayerNanme; }
  nlohmann::json Find(const std::string& path) { return game->Do({{"cmd", "find"}, {"path", path}}); }
  bool Shown(const std::string& path) {
    auto f = Find(path);
    return f.value("exists", false) && f.value("active", false);
  }
  std::string TextOf(const std::string& path) { return Find(path).value("text", std::string()); }
  void Tap(const std::string& path) { ASSERT_TRUE(game->Do({{"cmd", "tap"}, {"path", path}})["hit"]) << path; }
  std::vector<std::string> Sounds(const nlohmann::json& s) {
    std::vector<std::string> ids;
    for (auto& p : s["sounds"]) ids.push_back(p["id"]);
    return ids;
  }
  // Closes the dialogs and full-screen ads over the play screen, as a player would: one at a
  // time, for a dialog that opens as another closes may lie over an older one (the question
  // picture over a review prompt), so a close button is only pressed where it is on top.
  void CloseOverPlay() {
    for (int round = 0; round < 8; ++round) {
      auto s = game->State();
      bool closed = false;
      for (auto& ad : s["ads"])
        if ((ad["format"] == "interstitial" || ad["format"] == "rewarded") && ad["visible"]) {
          Tap(ad["format"] == "interstitial" ? "AdCanvas/Interstitial/btn_close" : "AdCanvas/Rewarded/btn_close");
          game->Advance(0.6);
          closed = true;
        }
      for (auto& name : s["dialogs"]) {
        std::string close = "Canvas/Dialogs/" + name.get<std::string>() + "/btn_close";
        if (closed || !Shown(close)) continue;
        if (!game->Do({{"cmd", "tap"}, {"path", close}})["hit"]) continue;
        game->Advance(0.9);
        closed = true;
      }
      if (!closed) return;
    }
    ADD_FAILURE() << "dialogs still open over the play screen: " << game->State()["dialogs"].dump();
  }
  // Scrolls the case list as a drag would, so that item `item` is at the top of the view (or
  // as near as the list's end allows): only the items in view and a few around them exist.
  void ScrollListTo(int item) {
    GameObject* view = LayerManager::Instance()->GetLayer("StageSelectLayer")->gameObject()->Find("ScrollView");
    auto& scroll = *view->GetComponent<ScrollRect>();
    scroll.ScrollBy({0, 196.0f * static_cast<float>(item) - scroll.content->anchoredPosition.y});
  }
  // The state icon an item shows: "open_icon", "clear", "lock", or "" for none or several.
  std::string Icon(int item) {
    ScrollListTo(item);
    std::string shown;
    for (const char* icon : {"open_icon", "clear", "lock"})
      if (Shown(ITEMS + std::to_string(item) + "/Button/" + icon)) shown = shown.empty() ? icon : "several";
    return shown == "several" ? "" : shown;
  }
  // The state icons of the whole list: `head` for the first cases, `rest` for the others.
  std::vector<std::string> Row(std::vector<std::string> head, const std::string& rest = "lock") {
    head.resize(std::max(head.size(), gm().levelSaveDataList.size()), rest);
    return head;
  }
  std::vector<std::string> Icons() {
    std::vector<std::string> all;
    for (size_t i = 0; i < gm().levelSaveDataList.size(); ++i) all.push_back(Icon(static_cast<int>(i)));
    ScrollListTo(0);
    return all;
  }
  void StartThroughPrologue() {
    Tap(TOP + "btn_start");
    ASSERT_EQ(Layer(), "TutorialLayer");
    for (int i = 0; i < 4; ++i) Tap(TUTORIAL + "Button");
    game->Advance(0.3);
    ASSERT_EQ(Layer(), "PlayLayer");
  }
  // Answers the shown section by taps: the rectangle's centre on the picture, or the word's
  // characters on the tiles (each from a tile not used yet) and OK.
  void AnswerByTaps(const Section& sec) {
    if (sec.Correct.empty()) {
      auto a = game->Do({{"cmd", "tap_picture"}, {"x", sec.AnswerX}, {"y", sec.AnswerY}});
      ASSERT_TRUE(a["ok"]) << a.dump();
      game->Advance(1.3);
      return;
    }
    const std::string tiles[] = {sec.W1, sec.W2, sec.W3, sec.W4, sec.W5, sec.W6, sec.W7, sec.W8, sec.W9, sec.W10};
    std::vector<bool> taken(10, false);
    for (size_t at = 0; at < sec.Correct.size(); at += 3) {  // one character: three UTF-8 bytes
      const std::string ch = sec.Correct.substr(at, 3);
      int tile = 0;
      while (tile < 10 && (taken[tile] || tiles[tile] != ch)) ++tile;
      ASSERT_LT(tile, 10) << "no free tile for " << ch;
      taken[tile] = true;
      Tap("Canvas/Layers/PlayLayer/Mojiire/SelectWord/Word_" + std::to_string(tile + 1));
    }
    game->Advance(0.6);
    Tap("Canvas/Dialogs/MojiSelectionDialog/summary/btn_ok");
    game->Advance(0.4);
  }
  // Plays every section of case `index` (0-based, on the play screen at its first section) by
  // taps, through the cleared and answer screens, and ends on the play screen of the next case.
  void PlayCaseByTaps(int index) {
    const std::vector<Section> sections = RemoteDataManager::Instance()->GetData()[index].Section;
    for (size_t i = 0; i < sections.size(); ++i) {
      SCOPED_TRACE("case " + std::to_string(index + 1) + " section " + std::to_string(i + 1));
      ASSERT_EQ(gm().SelectStageNumber, index);
      ASSERT_EQ(gm().CurrentSection, static_cast<int>(i));
      AnswerByTaps(sections[i]);
      ASSERT_EQ(Layer(), "ClearLayer");
      game->Advance(3.0);  // past a trap pop-up's delay
      if (Shown("Canvas/Layers/ClearLayer/Trap/btn_close")) {
        Tap("Canvas/Layers/ClearLayer/Trap/btn_close");
        game->Advance(0.6);
      }
      Tap("Canvas/Layers/ClearLayer/btn_next");
      game->Advance(1.0);
      CloseOverPlay();
      ASSERT_EQ(Layer(), "NextLayer");
      Tap("Canvas/Layers/NextLayer/btn_next");
      game->Advance(i == 0 ? 8.0 : 1.0);  // the warp between sections 1 and 2
      CloseOverPlay();
      ASSERT_EQ(Layer(), "PlayLayer");
      game->Advance(4.5);  // the title presentation of a new case, then the question
      CloseOverPlay();
    }
  }
  // From the play screen, once its title and question are done, to the case list.
  void PlayToList() {
    game->Advance(4.5);
    CloseOverPlay();
    Tap("Canvas/HeaderArea/Header/btn_back");
    game->Advance(0.5);
    ASSERT_EQ(Layer(), "StageSelectLayer");
  }

  std::unique_ptr<GameHarness> game;
};

// ---- title ----

TEST_F(Title, AStartPressBeforeTheGameIsReadyIsIgnoredAndTheButtonSaysItIsLoading) {
  game = std::make_unique<GameHarness>(ContentUrl(), "", 450, 800);
  game->Frames(2);
  ASSERT_FALSE(gm().LoadDone);
  EXPECT_EQ(TextOf(TOP + "btn_start/txt_start"), "読み込み中…");
  game->State();
  // Held down, the button keeps its size: it shows no pressed look for a press that does nothing.
  float width = Find(TOP + "btn_start")["rect"]["w"];
  game->Do({{"cmd", "press"}, {"path", TOP + "btn_start"}});
  game->Advance(0.2);
  EXPECT_FLOAT_EQ(Find(TOP + "btn_start")["rect"]["w"].get<float>(), width);
  game->Do({{"cmd", "release"}, {"path", TOP + "btn_start"}});
  Tap(TOP + "btn_start");
  game->Advance(0.5);
  auto s = game->State();
  EXPECT_EQ(s["layer"], "TopLayer");
  EXPECT_TRUE(Sounds(s).empty());
  EXPECT_TRUE(s["analytics"].empty());
  EXPECT_FALSE(gm().IsFirstOpen);
  // Once ready, the same press starts the prologue.
  ASSERT_TRUE(game->FramesUntilContent());
  game->Advance(1.5);
  EXPECT_EQ(TextOf(TOP + "btn_start/txt_start"), "スタート");
  Tap(TOP + "btn_start");
  EXPECT_EQ(Layer(), "TutorialLayer");
  s = game->State();
  EXPECT_EQ(Sounds(s), std::vector<std::string>{"btn_click"});
  EXPECT_EQ(s["analytics"], nlohmann::json::parse(R"(["Stage_Select","Play_1_1"])"));
  EXPECT_TRUE(gm().IsFirstOpen);
}

TEST_F(Title, FourTapsThroughThePrologueOpenTheFirstSection) {
  Boot();
  Tap(TOP + "btn_start");
  const std::string line = TUTORIAL + "wordFrame/Text";
  EXPECT_EQ(TextOf(line), "");
  game->Advance(0.3);
  std::string first = TextOf(line);
  EXPECT_FALSE(first.empty());
  std::vector<std::string> seen{first};
  for (int tap = 1; tap <= 3; ++tap) {
    Tap(TUTORIAL + "Button");
    EXPECT_TRUE(gm().Tutorial);
    EXPECT_FALSE(gm().IsTutorialPlayed);
    seen.push_back(TextOf(line));
    EXPECT_NE(seen[tap], seen[tap - 1]) << "tap " << tap;
  }
  Tap(TUTORIAL + "Button");
  EXPECT_TRUE(gm().IsTutorialPlayed);
  EXPECT_EQ(TextOf(line), seen[3]);  // the last line stays until the play screen opens
  game->Advance(0.3);
  EXPECT_EQ(Layer(), "PlayLayer");
  EXPECT_EQ(LayerManager::Instance()->PrevLayerName, "TutorialLayer");
  EXPECT_EQ(gm().SelectStageNumber, 0);
  EXPECT_EQ(gm().CurrentSection, 0);
  EXPECT_FALSE(gm().IsRetry);
}

TEST_F(Title, ATapBeforeTheFirstLineShowsTheSecondWhichTheFirstThenReplaces) {
  Boot();
  Tap(TOP + "btn_start");
  Tap(TUTORIAL + "Button");
  std::string second = TextOf(TUTORIAL + "wordFrame/Text");
  EXPECT_FALSE(second.empty());
  game->Advance(0.3);
  std::string first = TextOf(TUTORIAL + "wordFrame/Text");
  EXPECT_NE(first, second);
  // The count stayed at 1: three more taps reach the last line, a fourth opens the play screen.
  for (int i = 0; i < 3; ++i) Tap(TUTORIAL + "Button");
  game->Advance(0.3);
  EXPECT_EQ(Layer(), "PlayLayer");
}

TEST_F(Title, MusicOffSilencesEffectsStopsTheMusicAndStaysOffAtTheNextStart) {
  TempDir data;
  Boot(data.path());
  auto* sound = SoundManager::Instance();
  Tap(TOP + "btn_music");
  EXPECT_FALSE(gm().IsBGM);
  EXPECT_FALSE(sound->IsMusicOn());
  EXPECT_FALSE(sound->IsSoundEffectsOn());
  EXPECT_TRUE(sound->loopingAudioSources.empty());
  for (auto& p : sound->playingAudioSources) EXPECT_NE(p.soundInfo.id, "bgk_music");
  EXPECT_EQ(Find(TOP + "btn_music")["picture"], "Image/layer/top/btn_music_off");
  EXPECT_TRUE(Sounds(game->State()).empty());  // the switch itself has no click
  Tap(TOP + "btn_i");
  EXPECT_TRUE(Sounds(game->State()).empty());  // effects are off too

  // Muted, the game starts muted again.
  game->Do({{"cmd", "background"}});
  Boot(data.path());
  EXPECT_FALSE(SoundManager::Instance()->IsMusicOn());
  EXPECT_FALSE(gm().IsBGM);
  EXPECT_EQ(Find(TOP + "btn_music")["picture"], "Image/layer/top/btn_music_off");

  Tap(TOP + "btn_music");
  auto s = game->State();
  ASSERT_EQ(s["sounds"].size(), 2u);
  EXPECT_EQ(s["sounds"][0]["id"], "bgk_music");  // the music marked to play at start, looped
  EXPECT_TRUE(s["sounds"][0]["looped"]);
  EXPECT_EQ(s["sounds"][1]["id"], "bgk_music");  // and once more, not looped
  EXPECT_FALSE(s["sounds"][1]["looped"]);
  EXPECT_TRUE(gm().IsBGM);
}

TEST_F(Title, TheLinksOpenThePrivacyPolicyAndTheStorePage) {
  Boot();
  UrlOpener::TakeOpened();
  Tap(TOP + "btn_i");
  Tap(TOP + "btn_review");
  auto s = game->State();
  EXPECT_EQ(s["openedUrls"].get<std::vector<std::string>>(),
            (std::vector<std::string>{"https://zuiketsu.example/privacy", "https://zuiketsu.example/app"}));
  EXPECT_EQ(Sounds(s), (std::vector<std::string>{"btn_click", "btn_click"}));
}

TEST_F(Title, TheTitleAndPrologueControlsLieClearOfTheBanner) {
  Boot();
  auto clear = [&](const std::string& path) {
    auto c = Find(path)["rect"];
    int banners = 0;
    auto state = game->State();
    for (auto& ad : state["ads"]) {
      if (ad["format"] != "banner" || !ad["visible"]) continue;
      ++banners;
      auto a = ad["rect"];
      float top = a["y"], bottom = c["y"].get<float>() + c["h"].get<float>();
      EXPECT_LE(bottom, top) << path << " " << c.dump() << " reaches under the banner " << a.dump();
    }
    EXPECT_EQ(banners, 1) << path;
  };
  for (const char* b : {"btn_start", "btn_review", "btn_music", "btn_i"}) clear(TOP + b);
  Tap(TOP + "btn_start");
  clear(TUTORIAL + "Button");
}

// ---- case list ----

TEST_F(Title, AnUnknownStatusIsShownLockedAndWrittenBack) {
  Boot();
  gm().levelSaveDataList[1]->status = 3;  // None
  gm().levelSaveDataList[2]->status = 7;
  gm().levelSaveDataList[3]->status = 2;  // Clear
  LayerManager::Instance()->SetLayer("StageSelectLayer");
  EXPECT_EQ(Icons(), Row({"open_icon", "lock", "lock", "clear"}));
  EXPECT_EQ(gm().levelSaveDataList[1]->status, 1);
  EXPECT_EQ(gm().levelSaveDataList[2]->status, 1);
  EXPECT_EQ(gm().levelSaveDataList[3]->status, 2);
  EXPECT_EQ(TextOf(ITEMS + "0/Button/stage_text"), "1");  // the item has a picture: the number alone
  // case 4's sections over all sections
  EXPECT_EQ(TextOf(LIST + "stage_text"), "3/" + std::to_string(gm().GetAllStageCount()));
}

TEST_F(Title, ALockedTapSetsTheSelectionAndSaysWhyTheCaseIsLocked) {
  Boot();
  LayerManager::Instance()->SetLayer("StageSelectLayer");
  game->State();
  bool fadeBefore = UIManager::Instance()->OverFade->enabled();
  Tap(ITEMS + "2/Button");
  game->Advance(1.0);
  auto s = game->State();
  EXPECT_EQ(s["layer"], "StageSelectLayer");
  EXPECT_EQ(Sounds(s), std::vector<std::string>{"btn_click"});
  EXPECT_TRUE(s["analytics"].empty());
  EXPECT_TRUE(s["dialogs"].empty());
  EXPECT_EQ(gm().SelectStageName, "2");
  EXPECT_EQ(gm().SelectStageNumber, 2);
  EXPECT_EQ(gm().CurrentSection, 0);
  EXPECT_EQ(UIManager::Instance()->OverFade->enabled(), fadeBefore);
  EXPECT_TRUE(s["share"]["notice"]["showing"]);
  EXPECT_EQ(s["share"]["notice"]["text"], "前の事件を解決すると開きます");
}

// Every case solved: the case list opens the ending once, and its button opens it again.
TEST_F(Title, TheCaseListShowsTheEndingOnceEveryCaseIsSolvedAndKeepsItReachable) {
  Boot();
  LayerManager::Instance()->SetLayer("StageSelectLayer");
  game->Advance(1);
  EXPECT_FALSE(Shown(LIST + "btn_ending"));
  EXPECT_TRUE(game->State()["dialogs"].empty());

  for (auto& record : gm().levelSaveDataList) record->status = 2;
  LayerManager::Instance()->SetLayer("TopLayer");
  LayerManager::Instance()->SetLayer("StageSelectLayer");
  game->Advance(1);
  EXPECT_EQ(game->State()["dialogs"], nlohmann::json::parse(R"(["EndingDialog"])"));
  EXPECT_TRUE(Shown(LIST + "btn_ending"));
  Tap("Canvas/Dialogs/EndingDialog/btn_share");
  game->Advance(1.5);
  auto attempts = game->State()["share"]["attempts"];
  ASSERT_EQ(attempts.size(), 1u);
  EXPECT_NE(attempts[0]["text"].get<std::string>().find("すべて解決"), std::string::npos);
  Tap("Canvas/Dialogs/EndingDialog/btn_close");
  game->Advance(1);
  EXPECT_TRUE(game->State()["dialogs"].empty());

  // Shown once: entering the list again does not open it; the button does.
  LayerManager::Instance()->SetLayer("TopLayer");
  LayerManager::Instance()->SetLayer("StageSelectLayer");
  game->Advance(1);
  EXPECT_TRUE(game->State()["dialogs"].empty());
  Tap(LIST + "btn_ending");
  game->Advance(1);
  EXPECT_EQ(game->State()["dialogs"], nlohmann::json::parse(R"(["EndingDialog"])"));
}

// Reached from the play screen the list sits under the header: the header's back and settings
// are the list's, and the list shows no second pair of its own.
TEST_F(Title, TheCaseListShowsOneBackAndOneSettingsControlAndBothWork) {
  const std::string HEADER = "Canvas/HeaderArea/Header/";
  Boot();
  StartThroughPrologue();
  PlayToList();
  game->Advance(0.5);  // the header's slide
  ASSERT_EQ(game->State()["header"]["state"], "shown");
  const struct {
    const char* what;
    std::string own, header;
  } pairs[] = {{"back", LIST + "btn_back", HEADER + "btn_back"},
               {"settings", LIST + "btn_setting", HEADER + "btn_config"}};
  for (const auto& p : pairs) {
    EXPECT_FALSE(Shown(p.own)) << p.what;
    EXPECT_TRUE(Shown(p.header)) << p.what;
  }

  Tap(HEADER + "btn_config");
  game->Advance(1.0);
  EXPECT_EQ(game->State()["dialogs"], nlohmann::json::parse(R"(["ConfigDialog"])"));
  Tap("Canvas/Dialogs/ConfigDialog/btn_close");
  game->Advance(1.0);

  // Back leads to the title, and the header leaves with the list.
  Tap(HEADER + "btn_back");
  game->Advance(0.5);
  EXPECT_EQ(Layer(), "TopLayer");
  EXPECT_EQ(game->State()["header"]["state"], "hidden");
}

TEST_F(Title, AnOpenTapPreparesThePlayScreenAfterAThirdOfASecondAndShowsItSoonAfter) {
  Boot();
  gm().CurrentSection = 2;
  LayerManager::Instance()->SetLayer("StageSelectLayer");
  game->State();
  Tap(ITEMS + "0/Button");
  EXPECT_EQ(game->State()["analytics"], nlohmann::json::parse(R"(["Play_1_1"])"));
  game->Advance(0.35);
  EXPECT_EQ(Layer(), "StageSelectLayer");
  game->Advance(0.15);
  EXPECT_EQ(Layer(), "PlayLayer");
  EXPECT_EQ(gm().SelectStageNumber, 0);
  EXPECT_EQ(gm().CurrentSection, 0);
}

TEST_F(Title, TheCaseFileListKeepsTheKindAndTurnsPagesOnlyWithinOneToMaxPageWhenFlicksAreRecognised) {
  Boot();
  LayerManager::Instance()->SetLayer("ListLayer");
  game->Frames(1);
  auto& list = *static_cast<ListLayer*>(LayerManager::Instance()->GetLayer("ListLayer"));
  auto* ui = UIManager::Instance();
  Tap("Canvas/Layers/ListLayer/SuspectList");
  EXPECT_EQ(list._selectDialog, UIManager::DialogType::Suspect);
  // A player's flick across the list, in reference units (a move of 300 is far past the
  // recogniser's 30 pixels at this window size).
  auto flick = [&](float dx) {
    game->Do({{"cmd", "press"}, {"x", 375}, {"y", 700}});
    game->Do({{"cmd", "move"}, {"x", 375 + dx / 2}, {"y", 700}});
    game->Do({{"cmd", "release"}, {"x", 375 + dx}, {"y", 700}});
  };
  // No screen switches recognition on: the page handlers stay registered and unreached.
  ASSERT_FALSE(ModelManager::Instance()->IsFlick);
  flick(-300);
  EXPECT_EQ(ui->NowPage, 1);
  // Switched on, a flick reaches them, and the pages stay within 1 to MaxPage.
  ModelManager::Instance()->IsFlick = true;
  flick(300);  // right at page 1: nothing
  EXPECT_EQ(ui->NowPage, 1);
  for (int i = 0; i < 5; ++i) flick(-300);
  EXPECT_EQ(ui->NowPage, ui->MaxPage);
  EXPECT_EQ(TextOf("Canvas/Layers/ListLayer/page/txt_page"), "4 / 4");
  EXPECT_EQ(TextOf("Canvas/Layers/ListLayer/page/txt_kind"), "容疑者");
  flick(300);
  EXPECT_EQ(ui->NowPage, 3);
}

// ---- the first case, by taps only ----

TEST_F(Title, TheFirstCasePlayedByTapsClearsCaseOneOpensCaseTwoAndIsKept) {
  TempDir data;
  Boot(data.path());
  StartThroughPrologue();
  PlayToList();
  EXPECT_EQ(Icons(), Row({"open_icon"}));

  Tap(ITEMS + "0/Button");
  game->Advance(0.5);
  ASSERT_EQ(Layer(), "PlayLayer");
  game->Advance(4.5);  // the in-screen title presentation, then the question
  CloseOverPlay();
  PlayCaseByTaps(0);
  EXPECT_EQ(gm().SelectStageNumber, 1);  // case 2 is on the play screen
  Tap("Canvas/HeaderArea/Header/btn_back");
  game->Advance(0.5);
  ASSERT_EQ(Layer(), "StageSelectLayer");
  const std::vector<std::string> expected = Row({"clear", "open_icon"});
  EXPECT_EQ(Icons(), expected);

  game->Do({{"cmd", "background"}});
  std::ifstream in(data.file("save.json"));
  auto saved = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(saved.is_object());
  auto& entry = saved["game_manager"];
  EXPECT_EQ(entry["last_level_completed"], 1);
  EXPECT_EQ(entry["last_section_completed"], 0);
  EXPECT_EQ(entry["tutorial"], true);
  std::vector<int> statuses;
  for (auto& r : entry["level_save_data"]) statuses.push_back(r["status"]);
  std::vector<int> expectedStatuses(statuses.size(), 1);
  expectedStatuses[0] = 2, expectedStatuses[1] = 0;
  EXPECT_EQ(statuses, expectedStatuses);

  // A second run on the same data: the start resumes at case 2 without the prologue.
  Boot(data.path());
  Tap(TOP + "btn_start");
  game->Advance(0.3);
  ASSERT_EQ(Layer(), "PlayLayer");
  EXPECT_EQ(gm().SelectStageNumber, 1);
  PlayToList();
  EXPECT_EQ(Icons(), expected);
}

// ---- the first two cases after the first five, by taps only ----

TEST_F(Title, CasesSixAndSevenPlayedByTapsThroughEverySectionOpenCaseEight) {
  TempDir data;
  Boot(data.path());
  ASSERT_GT(RemoteDataManager::Instance()->GetData().size(), 7u);
  StartThroughPrologue();
  PlayToList();
  // The first five cases as cleared (the test above plays case 1 by taps); the start then
  // resumes at case 6.
  for (int level = 0; level < 5; ++level)
    ASSERT_TRUE(game->Do({{"cmd", "call"}, {"op", "LevelCompleted"}, {"level", level}})["result"]) << level;
  Tap("Canvas/HeaderArea/Header/btn_back");
  game->Advance(0.8);
  ASSERT_EQ(Layer(), "TopLayer");
  Tap(TOP + "btn_start");
  game->Advance(0.3);
  ASSERT_EQ(Layer(), "PlayLayer");
  game->Advance(4.5);
  CloseOverPlay();
  ASSERT_EQ(gm().SelectStageNumber, 5);
  PlayCaseByTaps(5);
  PlayCaseByTaps(6);
  EXPECT_EQ(gm().SelectStageNumber, 7);  // case 8 is on the play screen

  Tap("Canvas/HeaderArea/Header/btn_back");
  game->Advance(0.5);
  ASSERT_EQ(Layer(), "StageSelectLayer");
  EXPECT_EQ(Icons(), Row({"clear", "clear", "clear", "clear", "clear", "clear", "clear", "open_icon"}));
  game->Do({{"cmd", "background"}});
  std::ifstream in(data.file("save.json"));
  auto saved = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["game_manager"]["last_level_completed"], 7);
  EXPECT_EQ(saved["game_manager"]["last_section_completed"], 0);
}

}  // namespace

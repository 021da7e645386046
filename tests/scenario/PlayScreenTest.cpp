#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/sceneio/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/dialogs/QuestionDialog.h"
#include "game/screens/IllustLayer.h"
#include "game/screens/PlayLayer.h"
#include "game/screens/PlayTitleLayer.h"
#include "game/screens/RetryLayer.h"
#include "game/screens/WordController.h"
#include "game/ui/DialogBase.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/GameHarness.h"

// The play screen on the shipped sample content, driven through the automation driver
// as a player (or a test script) drives it: the Play call, taps on the dialogs' buttons,
// tap_picture on the illustration, taps on the word tiles.
namespace {

const char* PLAY = "Canvas/Layers/PlayLayer";

std::string ContentUrl() { return std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json"; }

struct Play : ::testing::Test {
  void Boot(int width = 450, int height = 800) {
    game = std::make_unique<GameHarness>(ContentUrl(), "", width, height);
    ASSERT_TRUE(game->FramesUntilContent());
    game->Advance(1.5);
    ASSERT_TRUE(GameManager::Instance()->LoadDone);
    game->State();  // drop the start-up's sounds and log
  }
  void SetUp() override { Boot(); }

  GameManager& gm() { return *GameManager::Instance(); }
  PlayLayer& play() { return *static_cast<PlayLayer*>(LayerManager::Instance()->GetLayer("PlayLayer")); }
  // The case list of the loaded document, writable for the cases a test shapes itself.
  std::vector<Data>& cases() { return const_cast<std::vector<Data>&>(RemoteDataManager::Instance()->GetData()); }
  nlohmann::json State() { return game->State(); }
  std::string Layer() { return LayerManager::Instance()->LayerNanme; }
  bool Open(const std::string& dialog) { return UIManager::Instance()->GetDialog(dialog)->isOpen(); }
  void Tap(const std::string& path) { ASSERT_TRUE(game->Do({{"cmd", "tap"}, {"path", path}})["hit"]) << path; }
  nlohmann::json TapPicture(float x, float y) {
    auto a = game->Do({{"cmd", "tap_picture"}, {"x", x}, {"y", y}});
    EXPECT_TRUE(a["ok"]) << a.dump();
    return a;
  }
  void Enter(int stage, int section) {
    auto a = game->Do({{"cmd", "call"}, {"op", "Play"}, {"case", stage}, {"section", section}});
    ASSERT_TRUE(a["ok"]) << a.dump();
  }
  // Enters the section and closes what opens over it, until the screen takes taps.
  void Ready(int stage, int section) {
    Enter(stage, section);
    game->Advance(4.5);
    CloseTheQuestion();
    State();
    ASSERT_TRUE(gm().isPlaying);
    ASSERT_EQ(Layer(), "PlayLayer");
  }
  // Closes the dialogs that open over a section, in order, until the screen takes taps.
  void CloseTheQuestion() {
    for (const char* dialog : {"ReviewDialog", "QuestionDialog", "QuestionImageDialog"})
      if (Open(dialog)) {
        Tap(std::string("Canvas/Dialogs/") + dialog + "/btn_close");
        game->Advance(0.9);  // the next one fades in over 0.3 s and slides in over 0.5 s
      }
    game->Advance(0.6);
  }
  std::vector<std::string> Sounds() {
    std::vector<std::string> ids;
    nlohmann::json state = State();  // the loop below must not read a destroyed temporary
    for (auto& s : state["sounds"]) ids.push_back(s["id"]);
    return ids;
  }

  std::unique_ptr<GameHarness> game;
};

// ---- the answer test ----

struct AnswerCase {
  int w, h;          // window size
  int answerW;       // replaces the section's AnswerW (0: keep 100)
  float x, y;        // picture pixel tapped
  bool right;
};

struct AnswerTest : Play, ::testing::WithParamInterface<AnswerCase> {
  void SetUp() override { Boot(GetParam().w, GetParam().h); }
};

// Case 1, section 1: centre (230, 368), 100 x 90, so x 180-280 and y 323-413 are right.
TEST_P(AnswerTest, ATapOnTheEdgeIsRightAndOnePixelOutsideIsWrong) {
  const AnswerCase& c = GetParam();
  if (c.answerW) cases()[0].Section[0].AnswerW = c.answerW;
  Ready(0, 0);
  auto tapped = TapPicture(c.x, c.y);
  game->Frames(66);  // 1.1 s after the frame of the tap
  EXPECT_EQ(Layer(), "PlayLayer");
  game->Frames(6);   // 1.2 s
  EXPECT_EQ(Layer(), c.right ? "ClearLayer" : "MissLayer") << c.x << "," << c.y;
}

std::vector<AnswerCase> AnswerCases() {
  std::vector<AnswerCase> all;
  for (auto [w, h] : {std::pair{450, 800}, std::pair{600, 800}}) {
    for (auto [x, y, right] : std::vector<std::tuple<float, float, bool>>{{180, 368, true},
                                                                          {280, 368, true},
                                                                          {230, 323, true},
                                                                          {230, 413, true},
                                                                          {179, 368, false},
                                                                          {281, 368, false},
                                                                          {230, 322, false},
                                                                          {230, 414, false}})
      all.push_back({w, h, 0, x, y, right});
    // AnswerW 5 and 4 both accept AnswerX - 2 to AnswerX + 2.
    for (int aw : {5, 4})
      for (auto [x, right] : std::vector<std::pair<float, bool>>{{228, true}, {232, true}, {227, false}, {233, false}})
        all.push_back({w, h, aw, x, 368, right});
  }
  return all;
}
INSTANTIATE_TEST_SUITE_P(Sizes, AnswerTest, ::testing::ValuesIn(AnswerCases()));

TEST_F(Play, ATapWhileTheMarkIsShownOnlyPlaysTheTapSound) {
  Ready(0, 0);
  TapPicture(230, 368);
  auto s = State();
  EXPECT_FALSE(s["play"]["answerMark"].is_null());
  int haptics = s["play"]["haptics"];
  TapPicture(600, 700);
  s = State();
  EXPECT_EQ(s["play"]["haptics"], haptics);
  ASSERT_EQ(s["sounds"].size(), 1u);
  EXPECT_EQ(s["sounds"][0]["id"], "play_tap");
  game->Advance(2.5);
  EXPECT_EQ(Layer(), "ClearLayer");
  EXPECT_EQ(LayerManager::Instance()->PrevLayerName, "PlayLayer");  // switched once, not twice
}

TEST_F(Play, ATapWhileNotPlayingGivesTheSoundAndTheImpactAndNothingElse) {
  Ready(0, 0);
  gm().isPlaying = false;
  int haptics = State()["play"]["haptics"];
  TapPicture(230, 368);
  auto s = State();
  EXPECT_EQ(s["play"]["haptics"], haptics + 1);
  EXPECT_TRUE(s["play"]["answerMark"].is_null());
  ASSERT_EQ(s["sounds"].size(), 1u);
  EXPECT_EQ(s["sounds"][0]["id"], "play_tap");
  game->Advance(2);
  EXPECT_EQ(Layer(), "PlayLayer");
  gm().isVivration = false;
  TapPicture(230, 368);
  EXPECT_EQ(State()["play"]["haptics"], haptics + 1);
}

TEST_F(Play, TheDebugOverlayOnTheRectangleAlwaysLeadsToTheClearedScreen) {
  Ready(0, 1);
  play()._answerLayer->gameObject()->SetActive(true);  // as in debug mode
  Tap(std::string(PLAY) + "/StageImage/AnswerLayer");
  auto s = State();
  ASSERT_EQ(s["sounds"].size(), 1u);
  EXPECT_EQ(s["sounds"][0]["id"], "btn_click");
  EXPECT_FALSE(s["play"]["answerMark"].is_null());
  game->Advance(1.25);
  EXPECT_EQ(Layer(), "ClearLayer");
}

TEST_F(Play, EveryTapSectionIsRightAtItsCentreAndWrongOutside) {
  int checked = 0;
  for (int c = 0; c < static_cast<int>(cases().size()); ++c)
    for (int s = 0; s < static_cast<int>(cases()[c].Section.size()); ++s) {
      const Section sec = cases()[c].Section[s];
      if (!sec.Correct.empty()) continue;
      Ready(c, s);
      EXPECT_FALSE(State()["play"]["wordPanel"]);
      TapPicture(sec.AnswerX, sec.AnswerY);
      game->Advance(1.3);
      EXPECT_EQ(Layer(), "ClearLayer") << "case " << c << " section " << s;
      Ready(c, s);
      // Far across the picture on the same row, clear of the rectangle.
      float outside = sec.AnswerX < 375 ? 745 : 5;
      TapPicture(outside, sec.AnswerY);
      game->Advance(1.3);
      EXPECT_EQ(Layer(), "MissLayer") << "case " << c << " section " << s;
      ++checked;
    }
  EXPECT_GE(checked, 13);  // every tap section of the document; the first five cases hold 13
}

// ---- the screen's furniture ----

TEST_F(Play, ProgressMarkersSitCentredAndTheSolvedCountAddsTheCurrentSection) {
  auto& sections = cases()[0].Section;
  while (sections.size() < 5) sections.push_back(sections.back());
  Ready(0, 2);
  const std::vector<float> expected{-252, -127, -2, 123, 248};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(play()._progressList[i]->transform().localPosition().x, expected[i]) << i;
    EXPECT_EQ(play()._progressList[i]->GetComponent<Image>()->sprite()->name,
              i == 2 ? "image/progress_on" : "image/progress_off");
  }
  sections.resize(1);
  gm().LevelCompleted(1);  // case 2 cleared: its 3 sections count as solved
  Enter(0, 0);
  EXPECT_FLOAT_EQ(play()._progressList[0]->transform().localPosition().x, 0);
  for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(play()._progressList[i]->activeSelf()) << i;
  cases()[0].Section = cases()[2].Section;
  Enter(0, 2);
  // The markers hidden for the one-section case come back for the three of this one.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(play()._progressList[i]->activeSelf(), i < 3) << i;
  int total = 0;
  for (auto& d : cases()) total += static_cast<int>(d.Section.size());
  EXPECT_EQ(play()._clearText->text, std::to_string(gm().GetAllSectionClearCount() + 2) + "/" + std::to_string(total));
  EXPECT_EQ(gm().GetAllSectionClearCount(), 3);
}

TEST_F(Play, EachWayInEndsAsItsEntrySays) {
  struct Entry {
    const char* name;
    const char* from;
    bool retry, next;
    int section;
    bool question;      // the question dialog opens
    bool atOnce;        // ... at once, without a presentation
  };
  const Entry entries[] = {
      {"from the case list", "StageSelectLayer", false, false, 0, true, false},
      {"retry after a miss", "RetryLayer", true, false, 1, true, true},
      {"next section", "NextLayer", false, true, 1, true, true},
      {"next case", "NextLayer", false, true, 0, true, false},
      {"back from the case-file list", "ListLayer", false, false, 1, false, false},
  };
  auto* layers = LayerManager::Instance();
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.name);
    game->Advance(6);
    for (const char* d : {"ReviewDialog", "QuestionDialog", "QuestionImageDialog"})
      UIManager::Instance()->GetDialog(d)->Hide();
    gm().IsReviewDone = true;
    layers->SetLayer(e.from);
    gm().SelectStageNumber = 1;
    gm().SelectStageName = "1";
    gm().CurrentSection = e.section;
    gm().IsRetry = e.retry;
    gm().IsNext = e.next;
    layers->SetLayer("PlayLayer");
    game->Frames(1);
    EXPECT_EQ(Open("QuestionDialog"), e.question && e.atOnce);
    EXPECT_FALSE(gm().IsRetry);
    EXPECT_FALSE(gm().IsNext);
    if (e.question && !e.atOnce) {
      EXPECT_FLOAT_EQ(play()._stageImageObj->transform().localScale.x, 2);
    }
    game->Advance(4.0);
    EXPECT_EQ(Open("QuestionDialog"), e.question);
  }
}

// Enters case `stage` at `section` from the case list, as a player's tap there does.
void EnterFromTheList(Play& t, int stage, int section) {
  for (const char* d : {"ReviewDialog", "QuestionDialog", "QuestionImageDialog"})
    UIManager::Instance()->GetDialog(d)->Hide();
  t.gm().IsReviewDone = true;
  auto* layers = LayerManager::Instance();
  layers->SetLayer("StageSelectLayer");
  t.gm().SelectStageNumber = stage;
  t.gm().SelectStageName = std::to_string(stage);
  t.gm().CurrentSection = section;
  layers->SetLayer("PlayLayer");
}

TEST_F(Play, TheTitlePresentationNamesTheCaseAndLasts3_8sOnACasesFirstSectionAnd2sLaterThenAsksItsQuestion) {
  struct Entry {
    int stage, section;
    const char* label;
    double seconds;  // from entry to the question
  };
  for (const Entry& e : {Entry{1, 0, "CASE 2", 3.8}, Entry{9, 2, "CASE 10", 2.0}}) {
    SCOPED_TRACE(e.label);
    game->Advance(6);
    EnterFromTheList(*this, e.stage, e.section);
    game->Frames(1);
    EXPECT_EQ(play()._stageText->text, e.label);
    double waited = 1.0 / 60;
    while (!Open("QuestionDialog") && waited < 8) {
      game->Frames(1);
      waited += 1.0 / 60;
    }
    EXPECT_NEAR(waited, e.seconds, 2.0 / 60);
    // The question is the section's own.
    auto* question = UIManager::Instance()->GetDialog("QuestionDialog")->gameObject()->Find("explane/Text");
    EXPECT_EQ(question->GetComponent<Text>()->text, cases()[e.stage].Section[e.section].Question);
  }
}

TEST_F(Play, TheBeforePictureAndItsButtonBelongToTheFirstTenCases) {
  struct Entry {
    int stage;  // case id stage + 1
    const char* firstPicture;
    bool beforeButton;  // on the later sections
  };
  // Case 10 again after case 11: its banner image and button come back.
  for (const Entry& e : {Entry{9, "case10_before", true}, Entry{10, "case11_after", false}, Entry{9, "case10_before", true}}) {
    SCOPED_TRACE(e.firstPicture);
    for (int section : {0, 1}) {
      game->Advance(6);
      EnterFromTheList(*this, e.stage, section);
      game->Frames(1);
      if (section == 0) {
        ASSERT_TRUE(play()._stageImage->sprite());
        EXPECT_NE(play()._stageImage->sprite()->name.find(e.firstPicture), std::string::npos)
            << play()._stageImage->sprite()->name;
      }
      EXPECT_EQ(play()._btnPora->activeSelf(), section > 0 && e.beforeButton) << "section " << section;
      EXPECT_EQ(play()._pora->enabled(), e.beforeButton) << "the banner image, section " << section;
    }
  }
}

TEST_F(Play, TheReviewPromptOpensWithEveryFourthQuestionAtThresholdThree) {
  RemoteDataManager::remoteData->Status->ReviewCount = 3;
  gm().IsReviewDone = false;
  Ready(0, 1);  // the first question of the run: no prompt (and none was open to close)
  auto* review = UIManager::Instance()->GetDialog("ReviewDialog");
  std::vector<int> opened;
  for (int question = 2; question <= 12; ++question) {
    long before = review->openedAt();
    play().ShowQuestion();
    if (review->openedAt() != before) opened.push_back(question);
  }
  EXPECT_EQ(opened, (std::vector<int>{4, 8, 12}));
}

// The prompt comes with the question, on top of it: the player answers it first.
TEST_F(Play, TheReviewPromptOpensOnTopOfTheQuestion) {
  RemoteDataManager::remoteData->Status->ReviewCount = 0;  // every question asks
  gm().IsReviewDone = false;
  Enter(0, 1);
  game->Advance(4.5);
  ASSERT_TRUE(Open("QuestionDialog"));
  ASSERT_TRUE(Open("ReviewDialog"));
  Tap("Canvas/Dialogs/ReviewDialog/btn_close");
  game->Advance(0.9);
  EXPECT_FALSE(Open("ReviewDialog"));
  EXPECT_TRUE(Open("QuestionDialog"));
}

// ---- word entry ----

struct Word : Play {
  std::string TilePath(int n) { return std::string(PLAY) + "/Mojiire/SelectWord/Word_" + std::to_string(n); }
  std::string SlotPath(int n) { return std::string(PLAY) + "/Mojiire/AnswerWord/Word_" + std::to_string(n); }
  std::vector<std::string> Slots() { return State()["play"]["slots"].get<std::vector<std::string>>(); }
  bool TileUsed(int n) { return State()["play"]["tiles"][n - 1]["used"]; }
  void Confirm(bool expectRight) {
    ASSERT_TRUE(Open("MojiSelectionDialog"));
    Tap("Canvas/Dialogs/MojiSelectionDialog/summary/btn_ok");
    game->Advance(0.4);
    EXPECT_EQ(Layer(), expectRight ? "ClearLayer" : "MissLayer");
  }
};

// The confirmation sits between the filled slots and the banner's strip, covering neither
// (it reached 45 units into the strip).
TEST_F(Word, TheConfirmationLeavesTheFilledSlotsAndTheBannerInView) {
  Ready(1, 2);
  for (int n = 1; n <= 3; ++n) Tap(TilePath(n));
  game->Advance(0.6);
  ASSERT_TRUE(Open("MojiSelectionDialog"));
  auto rect = [this](const std::string& path) { return game->Do({{"cmd", "find"}, {"path", path}})["rect"]; };
  auto summary = rect("Canvas/Dialogs/MojiSelectionDialog/summary");
  float summaryTop = summary["y"], summaryBottom = summary["y"].get<float>() + summary["h"].get<float>();
  for (int n = 1; n <= 3; ++n) {
    auto slot = rect(SlotPath(n));
    EXPECT_LE(slot["y"].get<float>() + slot["h"].get<float>(), summaryTop) << "slot " << n;
  }
  // The banner's strip, whenever the banner is wanted: the bottom 100 reference units.
  EXPECT_LE(summaryBottom, 1334 - 100);
}

// A filled slot's character stands on the slot's underline instead of running through it:
// its box ends above the line (drawn 64 to 68 of the slot's 84 units from its top).
TEST_F(Word, AFilledSlotsCharacterStandsAboveItsUnderline) {
  Ready(1, 2);
  Tap(TilePath(1));
  for (int n = 1; n <= 3; ++n) {
    auto slot = game->Do({{"cmd", "find"}, {"path", SlotPath(n)}})["rect"];
    auto text = game->Do({{"cmd", "find"}, {"path", SlotPath(n) + "/Text"}})["rect"];
    float underlineTop = slot["y"].get<float>() + slot["h"].get<float>() * 64 / 84;
    EXPECT_LE(text["y"].get<float>() + text["h"].get<float>(), underlineTop) << "slot " << n;
    EXPECT_GE(text["y"].get<float>(), slot["y"].get<float>()) << "slot " << n;
  }
}

TEST_F(Word, TilesFillTheFirstEmptySlotAndGiveBackTheirStrings) {
  Ready(1, 2);  // しつじ from た し め つ ぬ い じ き ど お
  auto s = State()["play"];
  EXPECT_TRUE(s["wordPanel"]);
  EXPECT_FALSE(s["illustration"]);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", ""}));

  Tap(TilePath(1));
  Tap(TilePath(1));  // a used tile does nothing
  EXPECT_EQ(Slots(), (std::vector<std::string>{"た", "", ""}));
  Tap(TilePath(2));
  Tap(SlotPath(1));  // the first slot gives た back; the others do not shift
  EXPECT_EQ(Slots(), (std::vector<std::string>{"", "し", ""}));
  EXPECT_FALSE(TileUsed(1));
  Tap(TilePath(3));
  EXPECT_EQ(Slots(), (std::vector<std::string>{"め", "し", ""}));
  EXPECT_FALSE(Open("MojiSelectionDialog"));
  Tap(TilePath(4));
  EXPECT_TRUE(Open("MojiSelectionDialog"));
  game->Advance(0.6);

  // Close: the last slot is emptied and its tile freed; a further tile refills it.
  Tap("Canvas/Dialogs/MojiSelectionDialog/summary/btn_close");
  game->Advance(0.6);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"め", "し", ""}));
  EXPECT_FALSE(TileUsed(4));
  EXPECT_TRUE(gm().isPlaying);
  Tap(TilePath(5));
  EXPECT_EQ(Slots(), (std::vector<std::string>{"め", "し", "ぬ"}));
  EXPECT_TRUE(Open("MojiSelectionDialog"));
  // Full: play->MojiSelectList tiles do nothing now (the dialog covers the panel).
  play().GetMojiSelectList()[5]->GetComponent<WordController>()->SelectEvent();
  EXPECT_FALSE(TileUsed(6));
  game->Advance(0.6);
  Confirm(false);
}

TEST_F(Word, AnEmptyTileIsPlacedButLeavesItsSlotEmpty) {
  cases()[1].Section[2].W10 = "";
  Ready(1, 2);
  Tap(TilePath(10));
  EXPECT_TRUE(TileUsed(10));
  EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", ""}));
  Tap(TilePath(2));
  EXPECT_EQ(Slots(), (std::vector<std::string>{"し", "", ""}));
  EXPECT_TRUE(TileUsed(10));
  EXPECT_FALSE(Open("MojiSelectionDialog"));
}

TEST_F(Word, OnlyTheExactStringIsRight) {
  struct Try {
    std::vector<int> tiles;
    bool right;
  };
  // Correct "Aｂ": tiles A, ｂ (full-width), a, b (half-width), Ａ (full-width).
  const Try tries[] = {{{1, 2}, true}, {{3, 2}, false}, {{1, 4}, false}, {{5, 2}, false}};
  for (const Try& t : tries) {
    Section& s = cases()[1].Section[2];
    s.Correct = "Aｂ";
    s.W1 = "A", s.W2 = "ｂ", s.W3 = "a", s.W4 = "b", s.W5 = "Ａ";
    Ready(1, 2);
    for (int tile : t.tiles) Tap(TilePath(tile));
    game->Advance(0.6);
    Confirm(t.right);
  }
}

TEST_F(Word, EachSampleWordSectionIsSolvedThroughTaps) {
  int solved = 0;
  for (int c = 0; c < static_cast<int>(cases().size()); ++c)
    for (int s = 0; s < static_cast<int>(cases()[c].Section.size()); ++s) {
      const Section sec = cases()[c].Section[s];
      if (sec.Correct.empty()) continue;
      SCOPED_TRACE(sec.Correct);
      Ready(c, s);
      const std::string words[] = {sec.W1, sec.W2, sec.W3, sec.W4, sec.W5, sec.W6, sec.W7, sec.W8, sec.W9, sec.W10};
      std::vector<bool> taken(10, false);
      // One character (three UTF-8 bytes) at a time, each from a tile not used yet.
      for (size_t at = 0; at < sec.Correct.size(); at += 3) {
        std::string ch = sec.Correct.substr(at, 3);
        int tile = -1;
        for (int i = 0; i < 10 && tile < 0; ++i)
          if (!taken[i] && words[i] == ch) tile = i;
        ASSERT_GE(tile, 0) << ch;
        taken[tile] = true;
        Tap(TilePath(tile + 1));
      }
      game->Advance(0.6);
      Confirm(true);
      ++solved;
    }
  EXPECT_GE(solved, 3);  // every word section of the document; the first five cases hold 3
}

// ---- the case-file dialogs ----

TEST_F(Play, TheQuestionPictureCloseButtonTellsHowTheSectionIsAnswered) {
  for (auto [section, picture] : {std::pair{1, "Image/layer/setting/btn_close_etoki"},
                                  std::pair{2, "Image/layer/setting/btn_close_mojiire"}}) {
    Enter(1, section);
    game->Advance(4.5);
    Tap("Canvas/Dialogs/QuestionDialog/btn_close");
    game->Frames(16);  // the tap's own frame and 16 more: 0.28 s of the 0.3-s fade
    EXPECT_FALSE(Open("QuestionImageDialog"));
    game->Frames(1);
    ASSERT_TRUE(Open("QuestionImageDialog"));
    game->Advance(0.6);  // its slide in
    EXPECT_EQ(game->Do({{"cmd", "find"}, {"path", "Canvas/Dialogs/QuestionImageDialog/btn_close"}})["picture"], picture);
    Tap("Canvas/Dialogs/QuestionImageDialog/btn_close");
    game->Advance(0.6);
    EXPECT_TRUE(gm().isPlaying);
  }
}

TEST_F(Play, WithoutTheQuestionPictureTheScreenTakesTapsHalfASecondAfterTheClose) {
  static_cast<QuestionDialog*>(UIManager::Instance()->GetDialog("QuestionDialog"))->_isQuestionImage = false;
  Enter(0, 1);
  game->Advance(4.5);
  Tap("Canvas/Dialogs/QuestionDialog/btn_close");
  game->Frames(28);
  EXPECT_FALSE(gm().isPlaying);
  game->Frames(2);
  EXPECT_TRUE(gm().isPlaying);
  EXPECT_FALSE(Open("QuestionImageDialog"));
  EXPECT_FALSE(State()["overFade"]["enabled"]);
  // The before picture opens from its button and gives input back the same way.
  Tap(std::string(PLAY) + "/btn_pora");
  EXPECT_TRUE(Open("PoraDialog"));
  EXPECT_FALSE(gm().isPlaying);
  EXPECT_EQ(game->Do({{"cmd", "find"}, {"path", "Canvas/Dialogs/PoraDialog/summary"}})["picture"],
            "illust/stage/case01_before");
  game->Advance(1);  // the panel slides in from below the canvas, where taps reach nothing
  Tap("Canvas/Dialogs/PoraDialog/btn_close");
  game->Advance(0.5);
  EXPECT_TRUE(gm().isPlaying);
}

// ---- the title card ----

TEST_F(Play, TheTitleCardPadsTheCaseNumberToTwoDigits) {
  GameObject* card = SceneLoader::Instantiate("PlayTitleLayer", game->probe().Resolve("Canvas/OverUI"));
  ASSERT_NE(card, nullptr);
  auto* title = card->GetComponent<PlayTitleLayer>();
  title->SetText(7, "消えた指輪");
  EXPECT_EQ(card->Find("StageText")->GetComponent<Text>()->text, "CASE 07");
  EXPECT_EQ(card->Find("Text")->GetComponent<Text>()->text, "消えた指輪");
  title->SetText(123, "x");
  EXPECT_EQ(card->Find("StageText")->GetComponent<Text>()->text, "CASE 123");
}

TEST_F(Play, TheTitleCardPathOpensTheQuestionWhenItsAnimationEnds) {
  play()._isEffect = false;
  play()._isTitle = true;
  Enter(0, 0);
  GameObject* overUI = game->probe().Resolve("Canvas/OverUI");
  ASSERT_EQ(overUI->children().size(), 1u);
  auto* card = overUI->children()[0]->GetComponent<PlayTitleLayer>();
  ASSERT_NE(card, nullptr);
  game->Advance(card->_animationTime - 0.1);
  EXPECT_FALSE(Open("QuestionDialog"));
  EXPECT_FALSE(gm().isPlaying);
  game->Advance(0.2);
  EXPECT_TRUE(Open("QuestionDialog"));
  game->Frames(1);
  EXPECT_TRUE(overUI->children().empty());
}

TEST_F(Play, WithTheStartImageTheQuestionOpens1_8sAfterTheCardEnds) {
  play()._isEffect = false;
  play()._isTitle = false;
  Enter(0, 0);
  game->Advance(1);
  UIManager::Instance()->GetDialog("QuestionDialog")->Hide();
  game->Advance(1);
  GameObject* card = SceneLoader::Instantiate("PlayTitleLayer", game->probe().Resolve("Canvas/OverUI"));
  auto* title = card->GetComponent<PlayTitleLayer>();
  title->_isStartImage = true;
  title->_animationTime = 1;
  game->Frames(1);  // first enabled: the card's animation starts
  game->Advance(1);  // ... and ends: the start dialog
  EXPECT_TRUE(Open("StartDialog"));
  EXPECT_FALSE(Open("QuestionDialog"));
  game->Advance(1.7);
  EXPECT_FALSE(Open("QuestionDialog"));
  game->Advance(0.15);
  EXPECT_TRUE(Open("QuestionDialog"));
  EXPECT_FALSE(Open("StartDialog"));
}

// The illustration view reads AnswerX/AnswerY as the rectangle's corner, unlike the play
// screen: case 1, section 1 is (230, 368) 100 x 90 there.
TEST_F(Play, TheIllustrationViewTestsACornerBasedHalfOpenRectangle) {
  GameObject* view = game->probe().Resolve("Canvas/OverUI")->CreateChild("IllustView");
  auto* illust = view->AddComponent<IllustLayer>();
  struct Point {
    float x, y;
    bool right;
  };
  for (Point p : {Point{230, 368, true}, Point{329.5f, 457.5f, true}, Point{330, 368, false}, Point{229, 368, false},
                  Point{230, 458, false}, Point{230, 367, false}})
    EXPECT_EQ(illust->CheckAnswer(0, 0, {p.x, p.y}), p.right) << p.x << "," << p.y;
  EXPECT_FALSE(illust->CheckAnswer(static_cast<int>(cases().size()), 0, {230, 368}));  // no such case
}

// ---- the answer record ----

// The "answer" events of the run's analytics log, oldest first.
std::vector<nlohmann::json> AnswerEvents(const GameHarness& game) {
  std::vector<nlohmann::json> out;
  std::ifstream in(game.dataDir() + "/analytics.log");
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    if (j["event"] == "answer") out.push_back(j);
  }
  return out;
}

TEST_F(Word, EveryTapAndWordAnsweredIsRecordedWithItsClockAndCount) {
  Ready(0, 0);  // case 1, section 1: centre (230, 368), 100 x 90
  game->Advance(2.0);
  TapPicture(231.5f, 368);
  game->Advance(1.3);
  Ready(0, 0);
  TapPicture(600, 700);
  game->Advance(1.3);
  Ready(1, 2);  // しつじ: tiles 2, 4, 7 spell しつじ; 1, 2, 3 spell たしめ
  for (int tile : {1, 2, 3}) Tap(TilePath(tile));
  game->Advance(0.6);
  Confirm(false);

  auto events = AnswerEvents(*game);
  ASSERT_EQ(events.size(), 3u);
  const auto& right = events[0];
  EXPECT_EQ(right["input"], "tap");
  EXPECT_EQ(right["case"], 1);
  EXPECT_EQ(right["section"], 1);
  EXPECT_NEAR(right["x"].get<double>(), 231.5, 0.01);
  EXPECT_NEAR(right["y"].get<double>(), 368, 0.01);
  EXPECT_EQ(right["right"], true);
  EXPECT_EQ(right["taps_before"], 0);

  const auto& wrong = events[1];
  EXPECT_EQ(wrong["right"], false);
  EXPECT_EQ(wrong["taps_before"], 1);
  // Ready closes the question and waits the same time each entry; the first tap came 2 s
  // later still. A new question is a new clock.
  EXPECT_LT(wrong["seconds"].get<double>(), 2.5);
  EXPECT_NEAR(right["seconds"].get<double>() - wrong["seconds"].get<double>(), 2.0, 0.05);

  const auto& word = events[2];
  EXPECT_EQ(word["input"], "word");
  EXPECT_EQ(word["case"], 2);
  EXPECT_EQ(word["section"], 3);
  EXPECT_EQ(word["word"], "たしめ");
  EXPECT_EQ(word["right"], false);
  EXPECT_EQ(word["taps_before"], 0);
  EXPECT_FALSE(word.contains("x"));
}

}  // namespace

// ---- ways out: every path leaves a screen that answers ----

const char* HEADER = "Canvas/HeaderArea/Header";

// An answer tap schedules the result screen 1.2 s on; leaving the play screen before
// then drops it, whichever way the player leaves.
TEST_F(Play, LeavingThePlayScreenBeforeTheResultDropsTheSwitch) {
  struct Way {
    const char* name;
    std::string control;
    const char* lands;
  } ways[] = {{"its own back", std::string(PLAY) + "/btn_back", "StageSelectLayer"},
              {"the header's case-file list", std::string(HEADER) + "/btn_list", "ListLayer"}};
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    Ready(0, 0);
    TapPicture(230, 368);
    game->Advance(0.5);
    Tap(w.control);
    game->Advance(2);
    EXPECT_EQ(Layer(), w.lands);
  }
}

// The case-file list's back leads to the play screen only when it was opened from a
// play screen with a section to go on with; else to the case list. Either way the
// screen it lands on answers.
TEST_F(Play, TheCaseFileListsBackLeadsToAScreenThatAnswers) {
  auto* layers = LayerManager::Instance();
  // The header's case-file button, then its back: the screen that shows after.
  auto throughTheList = [this] {
    Tap(std::string(HEADER) + "/btn_list");
    game->Advance(1);
    EXPECT_EQ(Layer(), "ListLayer");
    Tap(std::string(HEADER) + "/btn_back");
    game->Advance(1);
    return Layer();
  };
  // From the case list (事件簿): back to it.
  layers->ChangeLayer("StageSelectLayer", true);
  game->Advance(1);
  EXPECT_EQ(throughTheList(), "StageSelectLayer");

  // From a play screen: back to it, and a tap on the picture still answers.
  Ready(0, 0);
  ASSERT_EQ(throughTheList(), "PlayLayer");
  EXPECT_TRUE(gm().isPlaying);
  TapPicture(230, 368);
  game->Advance(1.3);
  EXPECT_EQ(Layer(), "ClearLayer");

  // After the last case the selection is past the end: back leads to the case list.
  State();
  gm().SelectStageNumber = static_cast<int>(cases().size());
  gm().CurrentSection = 0;
  layers->ChangeLayer("NextLayer", true);
  game->Advance(1);
  EXPECT_EQ(throughTheList(), "StageSelectLayer");
  nlohmann::json state = State();
  for (auto& line : state["log"]) EXPECT_EQ(line["text"].get<std::string>().find("no section"), std::string::npos);
}

// The game has no key screen: the header's key counter and ★ answer with their sound and
// keep the header, its counter and the screen as they are.
TEST_F(Play, TheHeadersKeyAndSpecialButtonsKeepTheHeaderItsCounterAndTheScreen) {
  LayerManager::Instance()->ChangeLayer("StageSelectLayer", true);
  game->Advance(1);
  std::string counter = UIManager::Instance()->KeyText->text;
  for (const char* control : {"bg_key/Button", "btn_special"}) {
    SCOPED_TRACE(control);
    State();
    Tap(std::string(HEADER) + "/" + control);
    game->Advance(1);
    auto state = State();
    EXPECT_EQ(state["header"]["state"], "shown");
    EXPECT_EQ(Layer(), "StageSelectLayer");
    EXPECT_EQ(UIManager::Instance()->KeyText->text, counter);
    std::vector<std::string> sounds;
    for (auto& s : state["sounds"]) sounds.push_back(s["id"]);
    EXPECT_EQ(sounds, std::vector<std::string>{"btn_click"});
    for (auto& line : state["log"]) EXPECT_NE(line["level"], "error") << line["text"];
  }
}

// 答えを見る, yes, and no video ready: the player is told, the screen stays and answers.
TEST_F(Play, AnAnswerVideoThatIsNotReadyIsToldAndTheRetryScreenAnswers) {
  // The video loaded at start is played and closed; the next load finds none.
  game->Do({{"cmd", "ads"}, {"format", "rewarded"}, {"fill", false}});
  game->Do({{"cmd", "ad_call"}, {"op", "ShowRewardedAd"}, {"rewardStatus", 0}});
  game->Advance(1);
  Tap("AdCanvas/Rewarded/btn_close");
  game->Advance(1);
  Ready(0, 0);
  TapPicture(10, 10);
  game->Advance(1.3);
  ASSERT_EQ(Layer(), "MissLayer");
  LayerManager::Instance()->ChangeLayer("RetryLayer", false);
  game->Advance(1);
  Tap("Canvas/Layers/RetryLayer/btn_answer");
  ASSERT_TRUE(game->Do({{"cmd", "dialog_answer"}, {"yes", true}})["ok"]);
  game->Advance(1);
  auto shown = State()["systemDialog"];
  ASSERT_TRUE(shown.is_object()) << "the player is told";
  EXPECT_EQ(shown["message"], RetryLayer::NO_VIDEO_MESSAGE);
  EXPECT_FALSE(game->Do({{"cmd", "find"}, {"path", "SystemDialog/panel/card/btn_no"}})["active"]);
  Tap("SystemDialog/panel/card/btn_yes");
  EXPECT_TRUE(State()["systemDialog"].is_null());
  Tap("Canvas/Layers/RetryLayer/btn_retry");
  game->Advance(1);
  EXPECT_EQ(Layer(), "PlayLayer");
}

// After もう一度 the header stays hidden (the retry switch asks for no header); there, and
// after cancelling the word confirmation, the play screen's own back and settings answer.
TEST_F(Word, AfterRetryAndAWordCancelThePlayScreensOwnBackAndSettingsAnswer) {
  auto ownButtonsAnswer = [this] {
    Tap(std::string(PLAY) + "/btn_setting");
    game->Advance(0.6);
    EXPECT_TRUE(Open("ConfigDialog"));
    Tap("Canvas/Dialogs/ConfigDialog/btn_close");
    game->Advance(1.1);
    EXPECT_TRUE(gm().isPlaying);
    Tap(std::string(PLAY) + "/btn_back");
    game->Advance(1);
    EXPECT_EQ(Layer(), "StageSelectLayer");
  };
  {
    SCOPED_TRACE("after もう一度");
    Ready(0, 0);
    TapPicture(10, 10);
    game->Advance(1.3);
    gm().IsRetry = true;
    LayerManager::Instance()->ChangeLayer("PlayLayer", false);
    game->Advance(1.2);
    CloseTheQuestion();
    ASSERT_TRUE(gm().isPlaying);
    EXPECT_NE(State()["header"]["state"], "shown");
    ownButtonsAnswer();
  }
  {
    SCOPED_TRACE("after cancelling the word confirmation");
    Ready(1, 2);
    for (int n : {1, 2, 3}) Tap(TilePath(n));
    ASSERT_TRUE(Open("MojiSelectionDialog"));
    game->Advance(0.6);
    Tap("Canvas/Dialogs/MojiSelectionDialog/summary/btn_close");
    game->Advance(0.6);
    ownButtonsAnswer();
  }
}

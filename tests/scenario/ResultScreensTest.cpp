#include <algorithm>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/RemoteDataManager.h"
#include "game/content/Status.h"
#include "game/core/GameManager.h"
#include "game/screens/ClearLayer.h"
#include "game/screens/MissLayer.h"
#include "game/screens/NextLayer.h"
#include "game/screens/RetryLayer.h"
#include "game/ui/LayerManager.h"
#include "tests/support/GameHarness.h"

// The cleared, missed, answer and retry screens on the shipped sample content, entered as
// the play screen and the result screens enter them, tapped through the automation
// driver, on the virtual clock.
namespace {

const std::string LAYERS = "Canvas/Layers/";

std::string ContentUrl() { return std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json"; }

// Every test gets its own harness, and SetUp writes the settings again after the content has
// loaded, because they live in the loaded Status.
struct Results : ::testing::Test {
  void SetUp() override {
    game = std::make_unique<GameHarness>(ContentUrl(), "", 450, 800);
    ASSERT_TRUE(game->FramesUntilContent());
    game->Advance(1.5);
    ASSERT_TRUE(gm().LoadDone);
    // One trap slot and one rectangle slot, so the draws are known.
    Status& s = status();
    s.TrapCount = 3;
    s.TrapTime = 1.5f;
    s.TrapOn = 1;
    s.RectangleOn = 1;
    // High enough that the few screens a test visits bring no interstitial among the expected ads.
    // The interstitial test lowers it to 2.
    s.InterstitialCount = 100;
    s.AdmobRatio1 = 100;
    s.AdmobRatio2 = s.AdmobRatio3 = s.AdmobRatio4 = s.AdmobRatio5 = s.AdgRatio = s.FiveRatio = 0;
    s.TrapAdmobRatio1 = 100;
    s.TrapAdmobRatio2 = s.TrapAdmobRatio3 = s.TrapAdmobRatio4 = s.TrapAdmobRatio5 = 0;
    s.TrapAdgRatio = s.TrapFiveRatio = 0;
    game->Advance(1);  // the ad slots load
    State();
  }

  GameManager& gm() { return *GameManager::Instance(); }
  // The manager hands out a const reference to its live settings. Casting the const away lets a
  // test change a switch in place, and the next screen entered sees it.
  Status& status() { return const_cast<Status&>(*RemoteDataManager::Instance()->GetStatus()); }
  std::vector<Data>& cases() { return const_cast<std::vector<Data>&>(RemoteDataManager::Instance()->GetData()); }
  template <class T>
  T& layer(const std::string& name) {
    // The cast is unchecked, so T has to be the class registered under that name.
    return *static_cast<T*>(LayerManager::Instance()->GetLayer(name));
  }
  nlohmann::json State() { return game->State(); }
  std::string Layer() { return LayerManager::Instance()->LayerNanme; }
  // Switches as the play screen does, then runs one frame. The play screen hides the
  // rectangles on entry; a test going from screen to screen at once does the same.
  void Enter(const std::string& name) {
    gm().HideRectangle();
    gm().HideTrapRectangle();
    LayerManager::Instance()->SetLayer(name);
    game->Frames(1);
  }
  // True means the tap reached the control, not that the control did anything: a dead next button
  // still reports a hit. Tests therefore check the layer or the ads afterwards.
  bool Tap(const std::string& path) { return game->Do({{"cmd", "tap"}, {"path", LAYERS + path}})["hit"]; }
  // A missing object counts as inactive, so a mistyped path would satisfy an EXPECT_FALSE.
  bool Active(const std::string& path) {
    auto a = game->Do({{"cmd", "find"}, {"path", LAYERS + path}});
    return a["exists"] && a["active"];
  }
  // The ads on screen now: "banner", "rectangle@bottom", "rectangle@center", ...
  std::vector<std::string> ShownAds() {
    std::vector<std::string> out;
    nlohmann::json state = State();
    for (auto& a : state["ads"]) {
      if (!a["visible"].get<bool>()) continue;
      std::string slot = a["slot"];
      std::string f = a["format"];
      // The part of the slot name from '@' on gives the position. A slot ending in "@bottom" with
      // the format "rectangle" is listed as "rectangle@bottom"; a slot without '@' is listed by
      // its format alone.
      auto at = slot.find('@');
      out.push_back(at == std::string::npos ? f : f + slot.substr(at));
    }
    std::sort(out.begin(), out.end());  // which ad views exist first is not what these tests check
    return out;
  }
  // Steps frames until the trap pop-up of `screen` shows; the seconds it took.
  double UntilTrap(const std::string& screen, double limit = 3) {
    // The default limit of 3 s allows 180 frames. A trap seen on frame 30 gives 0.5; one that
    // never shows gives -1, which is why callers assert a result above 0.
    for (int f = 1; f <= limit * 60; ++f) {
      game->Frames(1);
      if (Active(screen + "/Trap")) return f / 60.0;
    }
    return -1;
  }

  std::unique_ptr<GameHarness> game;
};

using Vec = std::vector<std::string>;

// ---- traps ----

TEST_F(Results, TheThirdResultScreenGetsTheTrapAfterTrapTimeAndItsRulesHold) {
  // With the threshold at 3 the three visits take the count to 1, 2 and back to 0, and the trap
  // becomes due on the visit that resets it.
  gm().TrapCount = 0;
  Enter("ClearLayer");
  EXPECT_EQ(ShownAds(), Vec{"rectangle@bottom"});
  Enter("MissLayer");
  EXPECT_EQ(gm().TrapCount, 2);
  EXPECT_EQ(ShownAds(), Vec{"rectangle@bottom"});
  Enter("ClearLayer");
  EXPECT_EQ(gm().TrapCount, 0);
  EXPECT_EQ(ShownAds(), Vec{});  // neither a rectangle nor the banner while the trap is due

  // next is dead from the moment the trap is due.
  EXPECT_TRUE(Tap("ClearLayer/btn_next"));
  game->Advance(1);
  EXPECT_EQ(Layer(), "ClearLayer");
  double shownAfter = UntilTrap("ClearLayer");
  // The frame run by Enter and the 1 s above come before the measured wait, so they are added
  // back: 1/60 + 1 + 29/60 is 1.5. The tolerance is one and a half frames.
  EXPECT_NEAR(shownAfter + 1 + 1 / 60.0, 1.5, 1.5 / 60) << "the pop-up opens TrapTime after the screen";
  EXPECT_EQ(ShownAds(), Vec{"rectangle@center"});

  game->Advance(0.3);
  Tap("ClearLayer/Trap/btn_close");
  EXPECT_TRUE(Active("ClearLayer/Trap")) << "a close 0.3 s after the pop-up is ignored";
  game->Advance(0.3);
  Tap("ClearLayer/Trap/btn_close");
  EXPECT_FALSE(Active("ClearLayer/Trap")) << "a close 0.6 s after the pop-up is accepted";
  EXPECT_EQ(ShownAds(), Vec{"banner"});

  EXPECT_TRUE(Tap("ClearLayer/btn_next"));
  game->Advance(1.5);
  EXPECT_EQ(Layer(), "NextLayer");
}

TEST_F(Results, EveryThirdResultScreenIsDueForATrapOnOneSharedCount) {
  gm().TrapCount = 0;
  // Odd visits are cleared screens and even ones missed screens, so the traps fall on visits 3 and
  // 9 (cleared) and 6 (missed). A count kept per screen would not give this pattern.
  for (int n = 1; n <= 9; ++n) {
    const char* screen = n % 2 ? "ClearLayer" : "MissLayer";
    Enter(screen);
    SCOPED_TRACE(std::to_string(n) + ": " + screen);
    // The pending call is visible right after entry, so the six visits without a trap need no
    // waiting.
    EXPECT_EQ(LayerManager::Instance()->GetLayer(screen)->IsInvoking("ShowTrap"), n % 3 == 0);
    if (n % 3 == 0) {
      ASSERT_GT(UntilTrap(screen), 0);
      // The missed screen closes at once; the cleared one takes the second close, 0.6 s on.
      Tap(std::string(screen) + "/Trap/btn_close");
      game->Advance(0.6);
      Tap(std::string(screen) + "/Trap/btn_close");
      EXPECT_FALSE(Active(std::string(screen) + "/Trap"));
    }
  }
}

TEST_F(Results, OnTheMissedScreenNextDuringTheDelayShowsTrapSlotZeroAndTheCloseWorksAtOnce) {
  // Starting at 2 makes the next result screen the third one, so its trap is due at once.
  gm().TrapCount = 2;
  Enter("MissLayer");
  EXPECT_EQ(gm().TrapCount, 0);
  // The tap does not leave the screen. It brings up the trap's centre rectangle early, in slot 0,
  // while the pop-up still waits for its delay.
  EXPECT_TRUE(Tap("MissLayer/btn_next"));
  EXPECT_EQ(ShownAds(), Vec{"rectangle@center"});
  EXPECT_EQ(gm().CurrentTrapRectangle, 0);
  game->Advance(1);
  EXPECT_EQ(Layer(), "MissLayer");

  ASSERT_GT(UntilTrap("MissLayer"), 0);
  Tap("MissLayer/Trap/btn_close");
  EXPECT_FALSE(Active("MissLayer/Trap"));
  EXPECT_EQ(ShownAds(), Vec{"banner"});
  EXPECT_TRUE(Tap("MissLayer/btn_next"));
  game->Advance(1.5);
  EXPECT_EQ(Layer(), "RetryLayer");
  EXPECT_EQ(State()["analytics"], nlohmann::json::array({"Miss_1_1"}));
}

// The first next swaps the button for the trap rectangle; a second press 0.1 s later (a
// double tap) lands on the rectangle and must not open the advertiser's page.
TEST_F(Results, ADoubleTapOnTheMissedScreensNextOpensNoAdvertiser) {
  gm().TrapCount = 2;
  Enter("MissLayer");
  auto at = game->Do({{"cmd", "find"}, {"path", LAYERS + "MissLayer/btn_next"}})["rect"];
  nlohmann::json point = {{"cmd", "tap_at"}, {"x", at["x"].get<float>() + at["w"].get<float>() / 2},
                          {"y", at["y"].get<float>() + at["h"].get<float>() / 2}};
  State();
  game->Do(point);
  game->Advance(0.1);
  game->Do(point);
  EXPECT_EQ(State()["openedUrls"], nlohmann::json::array());
  EXPECT_EQ(ShownAds(), Vec{"rectangle@center"});
}

TEST_F(Results, LeavingAResultScreenBeforeItsTrapOpensDropsTheTrap) {
  // The pop-up and its close button belong to the result screen: a trap opening over
  // another screen could not be closed there.
  for (const char* screen : {"MissLayer", "ClearLayer"}) {
    SCOPED_TRACE(screen);
    gm().TrapCount = 2;
    Enter(screen);
    game->Advance(0.5);
    Enter("RetryLayer");
    game->Advance(2);
    EXPECT_EQ(ShownAds(), Vec{"rectangle@bottom"}) << "the retry screen's own rectangle, no trap";
    Enter(screen);  // the count is 1 again: no trap is due on this visit
    bool pending = screen == std::string("MissLayer") ? layer<MissLayer>(screen)._isTrap : layer<ClearLayer>(screen)._isTrap;
    EXPECT_FALSE(pending) << "the dropped trap still blocks next";
  }
}

TEST_F(Results, LeavingTheClearedScreenWithItsTrapOpenClosesItSoNextWorksOnTheNextVisit) {
  // Left through the header while the pop-up is up, within its dead half second or after it.
  for (double openFor : {0.2, 0.8}) {
    // 0.2 s falls inside the half second in which the pop-up ignores its close button, 0.8 s after
    // it. Leaving the screen has to clear the trap in both cases.
    SCOPED_TRACE(openFor);
    gm().TrapCount = 2;
    Enter("ClearLayer");
    ASSERT_GT(UntilTrap("ClearLayer"), 0);
    game->Advance(openFor);
    Enter("StageSelectLayer");
    // Keeps the second visit from earning a trap of its own, so a dead next button could only come
    // from state left by the first visit.
    gm().TrapCount = 0;
    Enter("ClearLayer");
    EXPECT_FALSE(Active("ClearLayer/Trap"));
    EXPECT_TRUE(Tap("ClearLayer/btn_next"));
    game->Advance(1.5);
    EXPECT_EQ(Layer(), "NextLayer");
  }
}

TEST_F(Results, WithTrapsOffTheClearedScreenResetsTheCountAndTheMissedScreenKeepsIt) {
  status().TrapOn = 0;
  gm().TrapCount = 2;
  Enter("MissLayer");
  // The count reaches the threshold of 3 but no trap follows to reset it, so it goes on to 4 on
  // the next miss. The screens still hold back the rectangle and the banner as if a trap were due.
  EXPECT_EQ(gm().TrapCount, 3);
  EXPECT_EQ(ShownAds(), Vec{});
  Enter("MissLayer");
  EXPECT_EQ(gm().TrapCount, 4) << "every following miss shows no ad until a clear resets the count";
  EXPECT_EQ(ShownAds(), Vec{});
  Enter("ClearLayer");
  EXPECT_EQ(gm().TrapCount, 0);
  EXPECT_EQ(ShownAds(), Vec{});
  // Twice the trap delay, so a trap that was scheduled in spite of the switch would have opened by
  // now.
  game->Advance(3);
  EXPECT_FALSE(Active("ClearLayer/Trap"));
  EXPECT_TRUE(Tap("ClearLayer/btn_next"));
  game->Advance(1.5);
  EXPECT_EQ(Layer(), "NextLayer");
}

TEST_F(Results, TheClearedScreenBurstsAfterATenthAndNextSendsTheSolvedSection) {
  status().RectangleOn = 0;
  gm().SelectStageNumber = 2;
  gm().SelectStageName = "2";
  gm().CurrentSection = 1;
  Enter("ClearLayer");
  auto s = State();
  // The burst is delayed: none on the entry frame, one after a further 0.1 s.
  EXPECT_EQ(s["particles"], 0);
  ASSERT_EQ(s["sounds"].size(), 1u);
  EXPECT_EQ(s["sounds"][0]["id"], "stage_clear");
  EXPECT_EQ(ShownAds(), Vec{"banner"});
  EXPECT_FALSE(Active("ClearLayer/AD"));
  game->Advance(0.1);
  EXPECT_EQ(State()["particles"], 1);
  EXPECT_TRUE(Tap("ClearLayer/btn_next"));
  // Stage and section are counted from 0 in GameManager and from 1 in the event, so stage 2,
  // section 1 is sent as Clear_3_2.
  EXPECT_EQ(State()["analytics"], nlohmann::json::array({"Clear_3_2"}));
}

// ---- the answer screen ----

struct FrontierCase {
  int lastLevel, lastSection;  // the frontier before
  int stage, section;          // the section solved
  int expectLastLevel, expectLastSection, expectStage, expectSection;
};

// The frontier is the next section to solve, although its fields are named LastCompleted. Entering
// the answer screen always moves the selection on by one section, but the frontier moves only if
// the solved section equals it: with the frontier at 0/2, solving 0/0 selects 0/1 and leaves 0/2
// alone. Solving 1/2, the last section of its case, moves both to 2/0.
TEST_F(Results, TheFrontierMovesOnlyWhenTheSolvedSectionIsTheFrontier) {
  const FrontierCase table[] = {
      {0, 0, 0, 0, 0, 1, 0, 1},  // the frontier itself
      {0, 2, 0, 0, 0, 2, 0, 1},  // a replay behind it
      {2, 0, 0, 1, 2, 0, 0, 2},  // a replay of an earlier case
      {1, 2, 1, 2, 2, 0, 2, 0},  // the last section of the frontier case: the case is completed
  };
  for (const auto& c : table) {
    gm().LastCompletedLevel = c.lastLevel;
    gm().LastCompletedSection = c.lastSection;
    gm().SelectStageNumber = c.stage;
    gm().SelectStageName = std::to_string(c.stage);
    gm().CurrentSection = c.section;
    Enter("NextLayer");
    SCOPED_TRACE("solved " + std::to_string(c.stage) + "/" + std::to_string(c.section));
    EXPECT_EQ(gm().LastCompletedLevel, c.expectLastLevel);
    EXPECT_EQ(gm().LastCompletedSection, c.expectLastSection);
    EXPECT_EQ(gm().SelectStageNumber, c.expectStage);
    EXPECT_EQ(gm().SelectStageName, std::to_string(c.expectStage));
    EXPECT_EQ(gm().CurrentSection, c.expectSection);
  }
  EXPECT_EQ(State()["progress"][2]["status"], 0) << "completing case 2 opens case 3";
}

TEST_F(Results, TheShareTextNamesTheSolvedSection) {
  gm().SelectStageNumber = 1;
  gm().SelectStageName = "1";
  gm().CurrentSection = 1;
  Enter("NextLayer");
  // Entering has already moved the selection to index 2, the third question. The text must still
  // say question 2, the one just solved, so it cannot be built from the new selection.
  EXPECT_EQ(gm().CurrentSection, 2);
  const std::string& text = layer<NextLayer>("NextLayer")._shareText;
  EXPECT_NE(text.find(cases()[1].StageName), std::string::npos) << text;
  EXPECT_NE(text.find("第2問"), std::string::npos) << text;
  State();
  EXPECT_TRUE(Tap("NextLayer/btn_share"));
  game->Advance(1.5);
  auto attempts = State()["share"]["attempts"];
  ASSERT_FALSE(attempts.empty());
  EXPECT_EQ(attempts[0]["text"], text);
}

TEST_F(Results, FinishingTheLastCaseReturnsToTheListWithTheFrontierAtZero) {
  // The index of the last case. Selection and frontier are both put on its final section, so
  // solving it leaves nothing to move on to.
  int last = static_cast<int>(cases().size()) - 1;
  gm().LastCompletedLevel = last;
  gm().LastCompletedSection = static_cast<int>(cases()[last].Section.size()) - 1;
  gm().SelectStageNumber = last;
  gm().SelectStageName = std::to_string(last);
  gm().CurrentSection = gm().LastCompletedSection;
  Enter("NextLayer");
  // Until next is tapped the selection is one past the last valid case index, so code that runs on
  // this screen must not use it to look up a case. The tap takes the player to the list and sets
  // selection and frontier back to 0.
  EXPECT_EQ(gm().SelectStageNumber, last + 1);
  EXPECT_EQ(State()["progress"][last]["status"], 2);
  EXPECT_TRUE(Tap("NextLayer/btn_next"));
  game->Advance(1.5);
  EXPECT_EQ(Layer(), "StageSelectLayer");
  EXPECT_EQ(gm().LastCompletedLevel, 0);
  EXPECT_EQ(gm().LastCompletedSection, 0);
  EXPECT_EQ(gm().SelectStageNumber, 0);
  EXPECT_EQ(gm().SelectStageName, "0");
}

TEST_F(Results, TheAttributionEventGoesOncePerDeviceForTheCampaignCase) {
  // The setting counts cases from 1 while the selection counts from 0, so 2 matches a selection of
  // 1.
  status().CpeStageId = 2;  // the second case, index 1
  struct Solve {
    int stage, section;
    bool sent;
  };
  const Solve table[] = {
      {0, 0, false},  // a section of another case
      {0, 2, true},   // the last section of the case before: the selection moves into case 2
      {1, 0, false},  // case 2 again, on the same device
  };
  // What counts is the selection after the move. Solving 0/0 leads to 0/1, still another case;
  // solving 0/2 leads to 1/0 and sends the event; solving 1/0 stays in the campaign case, but the
  // stored flag is already set.
  for (const auto& s : table) {
    gm().SelectStageNumber = s.stage;
    gm().SelectStageName = std::to_string(s.stage);
    gm().CurrentSection = s.section;
    // Read before entering so that the check below sees only what this row sends. The third row
    // expects an empty list although the second one sent an event.
    State();
    Enter("NextLayer");
    SCOPED_TRACE("solved " + std::to_string(s.stage) + "/" + std::to_string(s.section));
    nlohmann::json sent = s.sent ? nlohmann::json::array({"level_start_1"}) : nlohmann::json::array();
    EXPECT_EQ(State()["attribution"]["events"], sent);
  }
  // The stored flag is what keeps the event to once per device. Its key ends in the campaign's
  // case number, so another campaign case has its own flag.
  EXPECT_EQ(PlayerPrefs::GetInt("CPE_CLEAR_2"), 1);
}

TEST_F(Results, TheAnswerScreenShowsTheSectionsPictureAndExplanationOrItsWord) {
  struct Entry {
    int stage, section;
    bool word;  // a word-entry section shows its word instead of a picture
  };
  for (const Entry& e : {Entry{0, 1, false}, Entry{1, 2, true}}) {
    const Section& solved = cases()[e.stage].Section[e.section];
    SCOPED_TRACE(solved.AnswerImage);
    gm().SelectStageNumber = e.stage;
    gm().SelectStageName = std::to_string(e.stage);
    gm().CurrentSection = e.section;
    Enter("NextLayer");
    auto& next = layer<NextLayer>("NextLayer");
    EXPECT_EQ(next._answerText->text, solved.Answer);
    EXPECT_EQ(next._answerObj->activeSelf(), !e.word);
    if (e.word) {
      ASSERT_TRUE(next._mojiObj);
      EXPECT_TRUE(next._mojiObj->activeSelf());
      auto* word = next._mojiObj->GetComponent<Text>();
      if (!word) word = next._mojiObj->Find("Text")->GetComponent<Text>();
      EXPECT_EQ(word->text, solved.Correct);
    } else {
      ASSERT_TRUE(next._answerImage->sprite());
      std::string picture = solved.AnswerImage.substr(0, solved.AnswerImage.rfind('.'));
      EXPECT_NE(next._answerImage->sprite()->name.find(picture), std::string::npos) << next._answerImage->sprite()->name;
    }
  }
}

struct WarpCase {
  int stage, section;  // the section solved
  bool warp;
};

struct Warp : Results, ::testing::WithParamInterface<WarpCase> {};

TEST_P(Warp, PlaysOnlyBetweenSectionsOneAndTwoOfTheFirstTenCases) {
  const WarpCase& c = GetParam();
  while (cases().size() < 12) cases().push_back(cases()[0]);
  gm().SelectStageNumber = c.stage;
  gm().SelectStageName = std::to_string(c.stage);
  gm().CurrentSection = c.section;
  Enter("NextLayer");
  game->Advance(1);
  EXPECT_TRUE(Tap("NextLayer/btn_next"));
  EXPECT_EQ(Active("NextLayer/warp"), c.warp);
  EXPECT_EQ(Active("NextLayer/TouchBlock"), c.warp);
  // The warp's pieces are the answer screen's children: once the play screen is shown they
  // are hidden with their screen, so their own switches tell whether the warp cleaned up.
  auto switchedOn = [&](const char* name) { return game->probe().Resolve(LAYERS + "NextLayer/" + name)->activeSelf(); };
  if (c.warp) {
    game->Advance(3.7);
    EXPECT_EQ(Layer(), "NextLayer") << "the warp holds the answer screen for 3.8 s";
    EXPECT_TRUE(Active("NextLayer/warpText"));
    game->Advance(2.95);  // 6.65 s: the play screen is up, the warp not yet cleaned up
    EXPECT_EQ(Layer(), "PlayLayer");
    EXPECT_TRUE(switchedOn("warp"));
    EXPECT_TRUE(switchedOn("TouchBlock"));
    game->Advance(0.25);
  } else {
    game->Advance(1.5);
  }
  EXPECT_EQ(Layer(), "PlayLayer");
  for (const char* name : {"warp", "warpText", "TouchBlock"}) EXPECT_FALSE(switchedOn(name)) << name;
}

// The values sit on both edges of the rule: section 0 against section 1 in the first case, then
// the tenth case (index 9) against the eleventh (index 10).
INSTANTIATE_TEST_SUITE_P(Sections, Warp, ::testing::Values(WarpCase{0, 0, true}, WarpCase{0, 1, false},
                                                           WarpCase{9, 0, true}, WarpCase{10, 0, false}));

// ---- the retry screen ----

// The ad window's shade, frame and 広告 label show only while an ad is over it: no empty
// grey box before the rectangle comes, nor on a screen where it never does.
TEST_F(Results, TheAdFrameIsDrawnOnlyWhileAnAdIsOverIt) {
  auto alpha = [this](const std::string& path) {
    return game->Do({{"cmd", "find"}, {"path", "Canvas/Layers/RetryLayer/AD" + path}})["alpha"].get<float>();
  };
  Enter("RetryLayer");
  EXPECT_EQ(ShownAds(), Vec{});
  for (const char* part : {"", "/frame", "/txt_ad"}) EXPECT_EQ(alpha(part), 0) << part;
  game->Advance(0.6);
  ASSERT_EQ(ShownAds(), Vec{"rectangle@bottom"});
  for (const char* part : {"", "/frame", "/txt_ad"}) EXPECT_GT(alpha(part), 0.5f) << part;
}

TEST_F(Results, WithARectangleTheRetryButtonsWaitHalfASecond) {
  Enter("RetryLayer");
  EXPECT_EQ(ShownAds(), Vec{});
  // The tap at 0.4 s reaches the button but falls within the wait. Had it worked, the banner would
  // be on screen, as it is after the later tap. The next two steps pass the half second, when the
  // rectangle appears and the buttons come alive.
  game->Advance(0.4);
  EXPECT_TRUE(Tap("RetryLayer/btn_retry"));
  game->Advance(0.05);
  EXPECT_EQ(ShownAds(), Vec{}) << "the tap was ignored";
  game->Advance(0.1);
  EXPECT_EQ(ShownAds(), Vec{"rectangle@bottom"});
  EXPECT_TRUE(Tap("RetryLayer/btn_retry"));
  EXPECT_EQ(ShownAds(), Vec{"banner"});
  game->Advance(1.5);
  EXPECT_EQ(Layer(), "PlayLayer");
  EXPECT_EQ(State()["dialogs"], nlohmann::json::array({"QuestionDialog"})) << "the same section's question at once";
}

TEST_F(Results, ARectangleReloadThatLandsWhileTheRetryScreenShowsItsRectangleKeepsItShown) {
  // Leaving the missed screen hides its rectangle and reloads it; with a load slower than
  // the retry screen's delay, the reload lands while the retry screen shows that slot.
  ASSERT_TRUE(game->Do({{"cmd", "ads"}, {"format", "rectangle"}, {"latency", 2}})["ok"]);
  gm().TrapCount = 0;
  Enter("MissLayer");
  EXPECT_EQ(ShownAds(), Vec{"rectangle@bottom"});
  EXPECT_TRUE(Tap("MissLayer/btn_next"));
  for (int f = 0; f < 180 && Layer() != "RetryLayer"; ++f) game->Frames(1);
  ASSERT_EQ(Layer(), "RetryLayer");
  game->Advance(RetryLayer::RECTANGLE_DELAY + 0.1);
  ASSERT_EQ(ShownAds(), Vec{"rectangle@bottom"});
  game->Advance(2);  // the reload has landed
  EXPECT_EQ(ShownAds(), Vec{"rectangle@bottom"}) << "the shown rectangle vanished when its reload landed";
  // Leaving hides it, and the next reload keeps it hidden.
  EXPECT_TRUE(Tap("RetryLayer/btn_retry"));
  game->Advance(2.5);
  EXPECT_EQ(ShownAds(), Vec{"banner"});
}

// Gives slot `slot` (5: the second network) every draw of the normal or the trap weights.
void DrawOnly(Status& s, int slot, bool trap) {
  int64_t* w[] = {trap ? &s.TrapAdmobRatio1 : &s.AdmobRatio1, trap ? &s.TrapAdmobRatio2 : &s.AdmobRatio2,
                  trap ? &s.TrapAdmobRatio3 : &s.AdmobRatio3, trap ? &s.TrapAdmobRatio4 : &s.AdmobRatio4,
                  trap ? &s.TrapAdmobRatio5 : &s.AdmobRatio5, trap ? &s.TrapAdgRatio : &s.AdgRatio};
  for (int k = 0; k < 6; ++k) *w[k] = k == slot ? 100 : 0;
}

// The missed screen's rectangle stays up into the retry screen until the retry screen
// shows its own; from then on only the one it drew is on screen, whichever slots the two
// draws gave. The sample content sets up slots 0 to 2 and the second network.
TEST_F(Results, TheRetryScreenShowsOnlyTheRectangleItDrew) {
  struct Case {
    int miss, retry;
    Vec missShows, retryShows;
  };
  const Vec bottom{"rectangle@bottom"}, network{"network2"};
  for (const Case& c : {Case{5, 0, network, bottom}, Case{1, 0, bottom, bottom}, Case{0, 5, bottom, network},
                        Case{2, 2, bottom, bottom}}) {
    SCOPED_TRACE("missed screen slot " + std::to_string(c.miss) + ", retry screen slot " + std::to_string(c.retry));
    DrawOnly(status(), c.miss, false);
    gm().TrapCount = 0;
    Enter("MissLayer");
    ASSERT_EQ(ShownAds(), c.missShows);
    DrawOnly(status(), c.retry, false);
    ASSERT_TRUE(Tap("MissLayer/btn_next"));
    for (int f = 0; f < 180 && Layer() != "RetryLayer"; ++f) game->Frames(1);
    ASSERT_EQ(Layer(), "RetryLayer");
    game->Advance(RetryLayer::RECTANGLE_DELAY + 0.1);
    ASSERT_EQ(gm().CurrentRectangle, c.retry);
    EXPECT_EQ(ShownAds(), c.retryShows) << "the missed screen's rectangle is still on screen";
    EXPECT_TRUE(Tap("RetryLayer/btn_list"));
    game->Advance(2);
    EXPECT_EQ(ShownAds(), Vec{"banner"});
  }
}

// Next on the missed screen while its trap is due brings up trap slot 0; the trap that
// opens afterwards then shows only the slot it drew.
TEST_F(Results, TheMissedScreensTrapShowsOnlyTheTrapRectangleItDrew) {
  DrawOnly(status(), 5, true);
  gm().TrapCount = 2;
  Enter("MissLayer");
  EXPECT_TRUE(Tap("MissLayer/btn_next"));
  EXPECT_EQ(ShownAds(), Vec{"rectangle@center"});
  ASSERT_GT(UntilTrap("MissLayer"), 0);
  EXPECT_EQ(gm().CurrentTrapRectangle, 5);
  EXPECT_EQ(ShownAds(), Vec{"network2"}) << "trap slot 0 is still on screen under the drawn trap";
  Tap("MissLayer/Trap/btn_close");
  EXPECT_EQ(ShownAds(), Vec{"banner"});
}

TEST_F(Results, TheInterstitialCountIsSharedByTheAnswerAndRetryScreens) {
  // The answer screen takes the count to 1. The retry screen reaches the limit of 2, shows the
  // interstitial and sets the count back to 0.
  status().InterstitialCount = 2;
  gm().InterstitialCount = 0;
  Enter("NextLayer");
  EXPECT_EQ(gm().InterstitialCount, 1);
  Enter("RetryLayer");
  EXPECT_EQ(gm().InterstitialCount, 0);
  EXPECT_EQ(ShownAds(), Vec{"interstitial"});
  // No rectangle is on screen here. The flag is what lets the buttons react, and with an
  // interstitial it is set on entry instead of after half a second.
  EXPECT_TRUE(layer<RetryLayer>("RetryLayer")._isShownRectangle) << "the buttons work at once";
}

TEST_F(Results, TheAnswerButtonAsksThroughTheSystemDialogAndYesStartsTheVideoHalfASecondLater) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    Enter("RetryLayer");
    // Waits out the half second in which the retry screen ignores its buttons; without it the
    // answer tap would open no dialog.
    game->Advance(0.6);
    EXPECT_TRUE(Tap("RetryLayer/btn_answer"));
    EXPECT_EQ(gm().RewardStatus, 4);
    auto dialog = State()["systemDialog"];
    EXPECT_EQ(dialog["message"], RetryLayer::ANSWER_MESSAGE);
    EXPECT_EQ(dialog["yes"], "はい");
    EXPECT_EQ(dialog["no"], "いいえ");
    EXPECT_TRUE(game->Do({{"cmd", "dialog_answer"}, {"yes", yes}})["ok"]);
    EXPECT_TRUE(State()["systemDialog"].is_null());
    // Checked at 0.45 s and again at 0.55 s, on either side of the half-second delay. After a no,
    // the second check must still find the banner alone.
    game->Advance(0.45);
    EXPECT_EQ(ShownAds(), Vec{"banner"});
    game->Advance(0.1);
    Vec expected = yes ? Vec{"banner", "rewarded"} : Vec{"banner"};
    EXPECT_EQ(ShownAds(), expected);
    EXPECT_EQ(Layer(), "RetryLayer");
  }
  EXPECT_FALSE(game->Do({{"cmd", "dialog_answer"}, {"yes", true}})["ok"]) << "no dialog is shown";
}

TEST_F(Results, TheSystemDialogTakesEveryTapUntilItsButtonIsPressed) {
  Enter("RetryLayer");
  game->Advance(0.6);
  EXPECT_TRUE(Tap("RetryLayer/btn_answer"));
  ASSERT_FALSE(State()["systemDialog"].is_null());
  // Unlike a dead button, which is hit but does nothing, a covered one is not hit at all.
  EXPECT_FALSE(Tap("RetryLayer/btn_retry")) << "the dimmed screen covers the game";
  game->Advance(1);
  EXPECT_EQ(Layer(), "RetryLayer");
  // The dialog lies outside the layers, so its full path goes straight to the driver instead of
  // through Tap, which puts the layer prefix in front.
  EXPECT_TRUE(game->Do({{"cmd", "tap"}, {"path", "SystemDialog/panel/card/btn_yes"}})["hit"]);
  EXPECT_TRUE(State()["systemDialog"].is_null());
  game->Advance(0.6);
  EXPECT_EQ(ShownAds(), (Vec{"banner", "rewarded"}));
}

}  // namespace

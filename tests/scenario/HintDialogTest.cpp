/*
 * Plays a section of the sample content, opens the hint dialog from the play screen, taps the
 * button on its cover and checks what the game did: hint text, questions asked, hint count, saved
 * flags, opened pages and logged events. The fixture starts a game before each test, and its
 * accessors hand out references into the game's singletons, so a test sets up a situation by
 * writing straight into them. OpenHint comes before the tap and ends by emptying the event and
 * page lists, so later reads show what the test itself caused. Case and section indices count from
 * 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/NativeDialog.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/EditorSettingData.h"
#include "game/core/GameManager.h"
#include "game/dialogs/HintDialog.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIManager.h"
#include "tests/support/GameHarness.h"

// The hint dialog over the play screen on the sample content: the unlock paths chosen by
// the hint count and the server switches, the flags kept in the case's record, the event.
namespace {

const char* HINT = "Canvas/Dialogs/HintDialog";
const std::string STORE = "https://zuiketsu.example/app";

std::string ContentUrl() { return std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json"; }

struct HintFixture : ::testing::Test {
  void SetUp() override {
    game = std::make_unique<GameHarness>(ContentUrl(), "", 450, 800);
    ASSERT_TRUE(game->FramesUntilContent());
    game->Advance(1.5);
    ASSERT_TRUE(gm().LoadDone);
  }

  GameManager& gm() { return *GameManager::Instance(); }
  // Casts the const away so that a write changes the switches the running game reads. HintReview
  // is written through documentStatus() instead, which reaches the Status block by way of
  // remoteData.
  Status& switches() { return const_cast<Status&>(*RemoteDataManager::Instance()->GetStatus()); }
  Status& documentStatus() { return *RemoteDataManager::remoteData->Status; }
  std::vector<Data>& cases() { return const_cast<std::vector<Data>&>(RemoteDataManager::Instance()->GetData()); }
  HintDialog& hint() { return *static_cast<HintDialog*>(UIManager::Instance()->GetDialog("HintDialog")); }
  bool Open(const std::string& dialog) { return UIManager::Instance()->GetDialog(dialog)->isOpen(); }
  bool Covered() { return hint().gameObject()->Find("cover")->activeSelf(); }
  // A missed tap ends only this helper: the failure is recorded, but the calling test runs on to
  // its next line.
  void Tap(const std::string& path) { ASSERT_TRUE(game->Do({{"cmd", "tap"}, {"path", path}})["hit"]) << path; }
  std::string SystemQuestion() {
    auto q = game->State()["systemDialog"];
    return q.is_null() ? "" : q["message"].get<std::string>();
  }

  // Enters the section, closes what opens over it and opens the hint dialog.
  void OpenHint(int stage, int section) {
    ASSERT_TRUE(game->Do({{"cmd", "call"}, {"op", "Play"}, {"case", stage}, {"section", section}})["ok"]);
    game->Advance(4.5);
    // Open() is asked afresh on each turn, so a dialog that appears while an earlier one in the
    // list is closing is still caught; the reverse would be missed, so the order matters.
    for (const char* dialog : {"ReviewDialog", "QuestionDialog", "QuestionImageDialog"})
      if (Open(dialog)) {
        Tap(std::string("Canvas/Dialogs/") + dialog + "/btn_close");
        game->Advance(0.9);
      }
    game->Advance(0.6);
    ASSERT_TRUE(gm().isPlaying);
    Tap("Canvas/Layers/PlayLayer/btn_hint");
    game->Advance(0.6);
    ASSERT_TRUE(Open("HintDialog"));
    game->State();  // drop what came before
    UrlOpener::TakeOpened();
  }

  std::unique_ptr<GameHarness> game;
};

std::string ReviewHintText() { return EditorSettingData::Load()->REVIEW_HINT_TEXT; }

// What a tap on the cover's button offers, by the hint count and the switches.
enum class Offer { Opened, ReviewDialog, ReviewQuestion, Questionnaire, Video };

struct HintPath {
  const char* name;
  int hintCount;
  int isReview;     // store-review mode, status block
  int hintReview;   // the document's Status block
  int questionNum;  // status block
  bool reviewDialog;
  Offer offer;
  int countAfterTap;
};

// googletest finds this overload through the namespace of HintPath; without it a failing row would
// be printed as raw bytes.
void PrintTo(const HintPath& p, std::ostream* os) { *os << p.name; }

class HintPaths : public HintFixture, public ::testing::WithParamInterface<HintPath> {};

// The values are written once the dialog is open, so a row passes only if the path is chosen at
// the tap. The count is checked before an offer is answered: a free hint goes from 0 to 1 at the
// tap, while the review rows stay at 3 and reach 4 only through the review button or a yes.
TEST_P(HintPaths, TheCoverButtonOffersThePathOfTheCountAndTheSwitches) {
  const HintPath& p = GetParam();
  OpenHint(0, 0);
  ASSERT_TRUE(Covered());
  gm().HintCount = p.hintCount;
  // Starts at 0 so that the 5 expected in the video rows can only come from the tap.
  gm().RewardStatus = 0;
  switches().IsReview = p.isReview;
  switches().QuestionNum = p.questionNum;
  documentStatus().HintReview = p.hintReview;
  hint()._isReviewDialog = p.reviewDialog;

  Tap(std::string(HINT) + "/cover/hint");
  game->Advance(0.6);
  EXPECT_EQ(gm().HintCount, p.countAfterTap);
  std::string question = SystemQuestion();
  switch (p.offer) {
    case Offer::Opened:
      EXPECT_FALSE(Covered());
      EXPECT_EQ(question, "");
      EXPECT_EQ(gm().GetLevelSaveData(0)->hints, "1,0,0,0");
      break;
    case Offer::ReviewDialog: {
      EXPECT_TRUE(Covered());
      EXPECT_EQ(question, "");
      ASSERT_TRUE(Open("ReviewDialog"));
      auto* text = UIManager::Instance()->GetDialog("ReviewDialog")->gameObject()->Find("bg/Text")->GetComponent<Text>();
      EXPECT_EQ(text->text, ReviewHintText());
      // Its review button opens the store page, counts, records the review and opens the hint.
      Tap("Canvas/Dialogs/ReviewDialog/btn_review");
      game->Advance(0.6);
      EXPECT_EQ(UrlOpener::TakeOpened(), (std::vector<std::string>{STORE}));
      EXPECT_EQ(gm().HintCount, 4);
      EXPECT_TRUE(gm().IsReviewDone);
      EXPECT_FALSE(Open("ReviewDialog"));
      EXPECT_TRUE(Open("HintDialog"));
      EXPECT_FALSE(Covered());
      break;
    }
    case Offer::ReviewQuestion:
      EXPECT_TRUE(Covered());
      EXPECT_EQ(question, ReviewHintText());
      EXPECT_EQ(game->State()["systemDialog"]["yes"], "はい");
      ASSERT_TRUE(game->Do({{"cmd", "dialog_answer"}, {"yes", true}})["ok"]);
      EXPECT_EQ(UrlOpener::TakeOpened(), (std::vector<std::string>{STORE}));
      EXPECT_EQ(gm().HintCount, 4);
      EXPECT_FALSE(gm().IsReviewDone);  // only the game's own review dialog records it
      EXPECT_FALSE(Covered());
      break;
    case Offer::Questionnaire:
      EXPECT_TRUE(Covered());
      EXPECT_EQ(question, HintDialog::QUESTIONNAIRE_OFFER);
      break;
    case Offer::Video:
      EXPECT_TRUE(Covered());
      EXPECT_EQ(question, HintDialog::VIDEO_OFFER);
      EXPECT_EQ(gm().RewardStatus, 5);  // set before the question is answered
      break;
  }
}

// Counts 0 to 2 open the hint free. At 3, HintReview 1 asks for a review, and HintReview 0 goes to
// the video even though QuestionNum is 3. At 4 and 9 QuestionNum decides: 0 gives the video, 1 or
// 3 the questionnaire. With IsReview 1 a count of 7 opens the hint and stays 7. A row's name
// becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, HintPaths,
    ::testing::Values(HintPath{"FreeAt0", 0, 0, 1, 3, true, Offer::Opened, 1},
                      HintPath{"FreeAt1", 1, 0, 1, 3, true, Offer::Opened, 2},
                      HintPath{"FreeAt2", 2, 0, 1, 3, true, Offer::Opened, 3},
                      HintPath{"ReviewThroughTheGamesDialog", 3, 0, 1, 3, true, Offer::ReviewDialog, 3},
                      HintPath{"ReviewThroughTheSystemDialog", 3, 0, 1, 3, false, Offer::ReviewQuestion, 3},
                      HintPath{"At3WithoutHintReviewTheVideo", 3, 0, 0, 3, true, Offer::Video, 3},
                      HintPath{"At4WithoutQuestionsTheVideo", 4, 0, 1, 0, true, Offer::Video, 4},
                      HintPath{"At4WithQuestionsTheQuestionnaire", 4, 0, 1, 1, true, Offer::Questionnaire, 4},
                      HintPath{"At9WithQuestionsTheQuestionnaire", 9, 0, 1, 3, true, Offer::Questionnaire, 9},
                      HintPath{"StoreReviewModeOpensWithoutCounting", 7, 1, 1, 3, true, Offer::Opened, 7}),
    [](const auto& info) { return info.param.name; });

// Count 3 with HintReview 1 and no review dialog leads to the system question. The two waits
// bracket the return to play: 0.49 s is still too early, 0.54 s is past the half second.
TEST_F(HintFixture, DecliningAnOfferClosesTheDialogAndKeepsTheCover) {
  OpenHint(0, 0);
  gm().HintCount = 3;
  documentStatus().HintReview = 1;
  hint()._isReviewDialog = false;
  Tap(std::string(HINT) + "/cover/hint");
  ASSERT_TRUE(game->Do({{"cmd", "dialog_answer"}, {"yes", false}})["ok"]);
  game->Advance(0.49);
  EXPECT_FALSE(gm().isPlaying);
  game->Advance(0.05);
  EXPECT_TRUE(gm().isPlaying);  // 0.5 s after the close
  EXPECT_FALSE(Open("HintDialog"));
  EXPECT_EQ(gm().HintCount, 3);
  EXPECT_EQ(gm().GetLevelSaveData(0)->hints, "0,0,0,0");
  EXPECT_TRUE(UrlOpener::TakeOpened().empty());
}

// QuestionNum is left as the sample content sets it and must be above 0 there, or a count of 4
// would offer the video. The count rises to 5 at the yes, while the cover is still up at 0.45 s
// and gone by 0.55 s.
TEST_F(HintFixture, TheQuestionnairePathRevealsTheHintHalfASecondAfterYesWhateverIsAnswered) {
  OpenHint(0, 0);
  gm().HintCount = 4;
  Tap(std::string(HINT) + "/cover/hint");
  ASSERT_TRUE(game->Do({{"cmd", "dialog_answer"}, {"yes", true}})["ok"]);
  EXPECT_TRUE(Open("QandADialog"));
  EXPECT_EQ(gm().HintCount, 5);
  game->Advance(0.45);
  EXPECT_TRUE(Covered());
  game->Advance(0.1);
  EXPECT_FALSE(Covered());
  EXPECT_EQ(gm().GetLevelSaveData(0)->hints, "1,0,0,0");
  EXPECT_TRUE(Open("HintDialog"));  // beneath the questionnaire
}

TEST_F(HintFixture, TheVideoPathRevealsOnlyWhenTheRewardArrives) {
  OpenHint(0, 0);
  // The reward comes after 2 s of the ad. The first run closes it after about 1.2 s, too early;
  // the second lets 3 s pass, enough to earn it.
  game->Do({{"cmd", "ads"}, {"format", "rewarded"}, {"rewardSeconds", 2}});
  gm().HintCount = 4;
  switches().QuestionNum = 0;
  // Closed early: no reward, nothing revealed, the purpose stays 5.
  Tap(std::string(HINT) + "/cover/hint");
  ASSERT_TRUE(game->Do({{"cmd", "dialog_answer"}, {"yes", true}})["ok"]);
  game->Advance(1.2);
  ASSERT_TRUE(game->Do({{"cmd", "find"}, {"path", "AdCanvas/Rewarded"}})["active"]);
  Tap("AdCanvas/Rewarded/btn_close");
  game->Advance(1.5);
  EXPECT_TRUE(Covered());
  EXPECT_EQ(gm().HintCount, 4);
  EXPECT_EQ(gm().RewardStatus, 5);
  EXPECT_TRUE(Open("HintDialog"));

  // Watched to the end: counted and revealed, the purpose cleared.
  Tap(std::string(HINT) + "/cover/hint");
  ASSERT_TRUE(game->Do({{"cmd", "dialog_answer"}, {"yes", true}})["ok"]);
  game->Advance(3);
  EXPECT_FALSE(Covered());
  EXPECT_EQ(gm().HintCount, 5);
  EXPECT_EQ(gm().RewardStatus, 0);
}

// The record starts with three flags and the section index is 2, so only the last flag changes and
// the list stays three long. No HintCount is set, so a fresh game has to start on a path that
// opens the hint at the tap.
TEST_F(HintFixture, UnlockingTheThirdSectionKeepsTheOtherFlagsAndLogsTheCaseAndSection) {
  gm().GetLevelSaveData(0)->hints = "0,1,0";
  cases()[0].StageId = 12;
  OpenHint(0, 2);
  EXPECT_TRUE(Covered());
  Tap(std::string(HINT) + "/cover/hint");
  EXPECT_EQ(gm().GetLevelSaveData(0)->hints, "0,1,1");
  auto events = game->State()["analytics"];
  EXPECT_NE(std::find(events.begin(), events.end(), "BounusHint12_3"), events.end()) << events.dump();
}

// StageId 12 differs from the case index 0, so the name shows that the id is logged; section index
// 1 is written as 2.
TEST_F(HintFixture, TheEventNamesTheCaseStageIdAndTheSectionFromOne) {
  cases()[0].StageId = 12;
  OpenHint(0, 1);
  Tap(std::string(HINT) + "/cover/hint");
  auto events = game->State()["analytics"];
  EXPECT_NE(std::find(events.begin(), events.end(), "BounusHint12_2"), events.end()) << events.dump();
}

TEST_F(HintFixture, AnUnlockedHintShowsWithoutCoverOrCharge) {
  gm().GetLevelSaveData(0)->hints = "0,1,0,0";
  // A count this high would bring up an offer if the cover were there, so a tap that reached it
  // could not go unnoticed.
  gm().HintCount = 9;
  OpenHint(0, 1);
  EXPECT_FALSE(Covered());
  EXPECT_EQ(hint().gameObject()->Find("explane/Text")->GetComponent<Text>()->text, cases()[0].Section[1].Hint);
  // A tap where the cover's button would be reaches no cover: nothing charged or asked.
  game->Do({{"cmd", "tap_at"}, {"path", std::string(HINT) + "/cover/hint"}});
  game->Advance(0.6);
  EXPECT_EQ(gm().HintCount, 9);
  EXPECT_EQ(gm().GetLevelSaveData(0)->hints, "0,1,0,0");
  EXPECT_EQ(SystemQuestion(), "");
}

TEST_F(HintFixture, ASectionPastTheRecordsFourFlagsStartsCoveredAndLengthensTheList) {
  // A record holds four flags; the fifth case of the sample has four sections, so give it a fifth.
  cases()[4].Section.push_back(cases()[4].Section.back());
  // The added section is a copy of the fourth, so it needs a hint of its own to tell which one the
  // dialog shows.
  cases()[4].Section.back().Hint = "五つ目のヒント";
  gm().LevelCompleted(3);
  gm().GetLevelSaveData(4)->hints = "0,0,0,0";
  OpenHint(4, 4);
  EXPECT_TRUE(Covered());
  EXPECT_EQ(hint().gameObject()->Find("explane/Text")->GetComponent<Text>()->text, "五つ目のヒント");
  Tap(std::string(HINT) + "/cover/hint");
  EXPECT_FALSE(Covered());
  // Index 4 has no flag in a record of four: it counts as locked, and the unlock appends a fifth
  // entry after the four zeros.
  EXPECT_EQ(gm().GetLevelSaveData(4)->hints, "0,0,0,0,1");
}

}  // namespace

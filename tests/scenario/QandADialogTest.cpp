#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ads/MaxAdManager.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/dialogs/QandADialog.h"
#include "game/ui/UIManager.h"
#include "tests/support/GameHarness.h"

// The questionnaire over the play screen on the sample content, on the virtual clock: the
// counted traps 0.5 s after an answer, the dead close of the trap, the 6th-answer rule and
// the rectangle switch.
namespace {

const std::string QA = "Canvas/Dialogs/QandADialog";

std::string ContentUrl() { return std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json"; }

struct Questionnaire : ::testing::Test {
  void SetUp() override {
    game = std::make_unique<GameHarness>(ContentUrl(), "", 450, 800);
    ASSERT_TRUE(game->FramesUntilContent());
    game->Advance(1.5);
    ASSERT_TRUE(gm().LoadDone);
    qa().pickQuestion = [](int) { return 1; };
  }

  GameManager& gm() { return *GameManager::Instance(); }
  Status& switches() { return const_cast<Status&>(*RemoteDataManager::Instance()->GetStatus()); }
  QandADialog& qa() { return *static_cast<QandADialog*>(UIManager::Instance()->GetDialog("QandADialog")); }
  bool Active(const std::string& child) { return qa().gameObject()->Find(child)->activeSelf(); }
  std::string TextOf(const std::string& child) { return qa().gameObject()->Find(child)->GetComponent<Text>()->text; }
  // Whether the tap reached the control (a shown trap covers the dialog's own buttons).
  bool TryTap(const std::string& child) {
    return game->Do({{"cmd", "tap"}, {"path", QA + "/" + child}})["hit"].get<bool>();
  }
  void Tap(const std::string& child) { ASSERT_TRUE(TryTap(child)) << child; }
  void Configure(int questions, int perTrap, int trapOn, int rectangleOn = 1) {
    switches().QuestionNum = questions;
    switches().QaTrapCount = perTrap;
    switches().TrapOn = trapOn;
    switches().RectangleOn = rectangleOn;
  }
  void OpenQuestionnaire() {
    UIManager::Instance()->ShowDialog("QandADialog");
    game->Advance(0.6);
  }
  // Answers the shown question and goes on to the next.
  void Answer() {
    Tap("btn_yes");
    Tap("btn_next");
  }
  void CloseTrap() {
    Tap("Trap/btn_close");
    ASSERT_FALSE(Active("Trap"));
  }

  std::unique_ptr<GameHarness> game;
};

TEST_F(Questionnaire, ThreeQuestionsWithATrapEveryTwoAnswers) {
  Configure(3, 2, 1);
  gm().QATrapCount = 0;
  OpenQuestionnaire();
  auto& q = qa();
  EXPECT_EQ(TextOf("txt_title"), "アンケート");
  EXPECT_EQ(TextOf("count_bg/Text"), "1/3");
  EXPECT_EQ(TextOf("txt_question"), "朝ごはんはパン派？ ごはん派？");
  EXPECT_EQ(TextOf("btn_no/Text"), "ごはん派！ おにぎりで頭をはたらかせます。");
  EXPECT_FALSE(Active("btn_next"));
  EXPECT_FALSE(Active("btn_close"));
  EXPECT_FALSE(MaxAdManager::Instance()->ShownBanner);

  // The first answer: the cushion with the chosen answer, no trap yet.
  Tap("btn_no");
  EXPECT_EQ(TextOf("txt_title"), "回答結果");
  EXPECT_EQ(TextOf("txt_question"), "ごはん派！ おにぎりで頭をはたらかせます。");
  EXPECT_EQ(TextOf("txt_option"), "次の質問をお答えください！");
  EXPECT_TRUE(Active("btn_next"));
  EXPECT_FALSE(Active("btn_yes"));
  EXPECT_EQ(gm().QATrapCount, 1);
  Tap("btn_next");
  EXPECT_EQ(TextOf("count_bg/Text"), "2/3");

  // The second answer completes the count: the trap half a second later, next blocked.
  Tap("btn_yes");
  EXPECT_EQ(gm().QATrapCount, 0);
  EXPECT_TRUE(q._isTrap);
  game->Advance(0.45);
  EXPECT_FALSE(Active("Trap"));
  game->Advance(0.1);
  EXPECT_TRUE(Active("Trap"));
  EXPECT_FALSE(MaxAdManager::Instance()->ShownBanner);
  EXPECT_FALSE(TryTap("btn_next"));
  q.OnPointerClickBtnNext();  // even a tap that got through
  EXPECT_EQ(TextOf("txt_title"), "回答結果");

  // The trap's close is dead for half a second.
  game->Advance(0.3);
  Tap("Trap/btn_close");
  EXPECT_TRUE(Active("Trap"));
  game->Advance(0.3);
  gm().CurrentRectangle = -1;
  switches().AdmobRatio1 = 100;  // the normal draw can only give slot 0
  switches().AdmobRatio2 = switches().AdmobRatio3 = switches().AdmobRatio4 = switches().AdmobRatio5 = 0;
  switches().AdgRatio = 0;
  CloseTrap();
  EXPECT_FALSE(q._isTrap);
  // The close draws a new normal rectangle, and it is the one on show.
  EXPECT_EQ(gm().CurrentRectangle, 0);
  std::vector<std::string> shown;
  nlohmann::json state = game->State();
  for (auto& a : state["ads"])
    if (a["visible"].get<bool>()) shown.push_back(a["format"].get<std::string>() + " " + a["slot"].get<std::string>());
  EXPECT_EQ(shown, std::vector<std::string>{"rectangle test-rect-1@bottom"});
  Tap("btn_next");
  EXPECT_EQ(TextOf("count_bg/Text"), "3/3");

  // The third answer is the last: the close button and the thanks.
  Tap("btn_yes");
  EXPECT_FALSE(Active("btn_next"));
  EXPECT_TRUE(Active("btn_close"));
  EXPECT_EQ(TextOf("txt_option"), "アンケートにご協力いただき\nありがとうございました！");
  EXPECT_EQ(gm().QATrapCount, 1);
  Tap("btn_close");
  game->Advance(0.6);
  EXPECT_FALSE(q.isOpen());
  EXPECT_TRUE(MaxAdManager::Instance()->ShownBanner);
  EXPECT_FALSE(game->State()["overFade"]["enabled"]);
}

TEST_F(Questionnaire, TheCountRunsAcrossOpeningsSoATrapCanComeOnAFirstAnswer) {
  Configure(3, 2, 1);
  gm().QATrapCount = 1;
  OpenQuestionnaire();
  EXPECT_EQ(TextOf("count_bg/Text"), "1/3");
  Tap("btn_yes");
  game->Advance(0.6);
  EXPECT_TRUE(Active("Trap"));
}

TEST_F(Questionnaire, TheSixthAnswerResetsTheCountWithoutATrapOrANewRectangle) {
  Configure(6, 3, 1);
  gm().QATrapCount = 0;
  OpenQuestionnaire();
  Answer();
  Answer();
  Tap("btn_yes");  // the third: a trap
  game->Advance(0.6);
  ASSERT_TRUE(Active("Trap"));
  game->Advance(0.5);
  CloseTrap();
  Tap("btn_next");
  Answer();
  Answer();
  gm().CurrentRectangle = -1;  // a draw would record its slot here
  Tap("btn_yes");              // the sixth completes the count again
  EXPECT_EQ(gm().QATrapCount, 0);
  EXPECT_FALSE(qa()._isTrap);
  game->Advance(1);
  EXPECT_FALSE(Active("Trap"));
  EXPECT_EQ(gm().CurrentRectangle, -1);
  EXPECT_TRUE(Active("btn_close"));
}

TEST_F(Questionnaire, WithoutRectanglesTheAdAreaIsHiddenButTrapsStillCome) {
  Configure(3, 1, 1, 0);
  gm().QATrapCount = 0;
  OpenQuestionnaire();
  EXPECT_FALSE(Active("AD"));
  Tap("btn_yes");
  game->Advance(0.6);
  EXPECT_TRUE(Active("Trap"));
}

TEST_F(Questionnaire, TrapsOffGiveNoTrapAndKeepTheNextButtonWorking) {
  Configure(3, 1, 0);
  OpenQuestionnaire();
  Tap("btn_yes");
  game->Advance(1);
  EXPECT_FALSE(Active("Trap"));
  Tap("btn_next");
  EXPECT_EQ(TextOf("count_bg/Text"), "2/3");
}

TEST_F(Questionnaire, TheCloseWaitsWhileATrapIsDueSoTheTrapAdNeverOutlivesItsPopUp) {
  Configure(1, 1, 1);
  gm().QATrapCount = 0;
  OpenQuestionnaire();
  Tap("btn_yes");  // the only question, and the count is complete: a trap is due
  ASSERT_TRUE(Active("btn_close"));
  Tap("btn_close");
  EXPECT_TRUE(qa().isOpen());
  game->Advance(1.1);
  CloseTrap();
  Tap("btn_close");
  game->Advance(0.6);
  EXPECT_FALSE(qa().isOpen());
}

TEST_F(Questionnaire, AListOfOneQuestionAsksItEveryTimeAndABrokenListStillCloses) {
  Configure(2, 9, 0);
  qa().pickQuestion = nullptr;
  gm().QandAData = R"({"data":[{"mes":"ひとつだけ","yes":"はい","no":"いいえ"}]})";
  OpenQuestionnaire();
  EXPECT_EQ(TextOf("txt_question"), "ひとつだけ");
  Answer();
  EXPECT_EQ(TextOf("txt_question"), "ひとつだけ");

  gm().QandAData = "not json";
  OpenQuestionnaire();
  EXPECT_EQ(TextOf("txt_question"), "");
  Answer();
  Tap("btn_yes");
  Tap("btn_close");
  game->Advance(0.6);
  EXPECT_FALSE(qa().isOpen());
}

}  // namespace

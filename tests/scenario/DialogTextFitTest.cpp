#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/InputJson.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/EditorSettingData.h"
#include "game/core/GameManager.h"
#include "game/dialogs/QandADialog.h"
#include "game/dialogs/ReviewDialog.h"
#include "game/ui/UIManager.h"
#include "tests/support/GameHarness.h"

// Every text of the dialogs fits its box with no line cut off, for every text the game can
// put there: the built-in captions, the two review requests, every hint of the sample
// content and every question and answer of the questionnaire asset.
namespace {

std::string ContentUrl() { return std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json"; }

struct DialogTextFit : ::testing::Test {
  void SetUp() override {
    game = std::make_unique<GameHarness>(ContentUrl(), "", 450, 800);
    ASSERT_TRUE(game->FramesUntilContent());
    game->Advance(1.5);
    ASSERT_TRUE(GameManager::Instance()->LoadDone);
  }
  DialogBase* Dialog(const std::string& name) { return UIManager::Instance()->GetDialog(name); }

  // Each shown text of the dialog: its lines no wider and all of them no taller than its box.
  void ExpectFits(const std::string& name, const std::string& context) {
    std::vector<Text*> texts;
    Dialog(name)->gameObject()->GetComponentsInChildren<Text>(texts);
    for (Text* t : texts) {
      if (!t->gameObject()->activeInHierarchy() || t->text.empty()) continue;
      Vector2 box = t->transform().size();
      EXPECT_LE(t->preferredHeight(), box.y + 0.5f) << name << " " << context << ": " << t->text;
      for (const auto& line : t->Lines()) EXPECT_LE(line.width, box.x + 0.5f) << name << " " << context << ": " << line.text;
    }
  }

  std::unique_ptr<GameHarness> game;
};

TEST_F(DialogTextFit, EveryTextTheDialogsCanShowFitsItsBox) {
  auto* ui = UIManager::Instance();
  auto& gm = *GameManager::Instance();
  for (const char* name : {"ConfigDialog", "NetworkDialog", "OffLineDialog"}) {
    ui->ShowDialog(name);
    ExpectFits(name, "as opened");
  }

  auto settings = EditorSettingData::Load();
  auto* review = static_cast<ReviewDialog*>(Dialog("ReviewDialog"));
  review->SetDefaultEvent(settings->REVIEW_DEFAULT_TEXT);
  ExpectFits("ReviewDialog", "default request");
  review->SetHintEvent(settings->REVIEW_HINT_TEXT);
  ExpectFits("ReviewDialog", "hint request");

  const auto& cases = RemoteDataManager::Instance()->GetData();
  for (size_t c = 0; c < cases.size(); ++c)
    for (size_t s = 0; s < cases[c].Section.size(); ++s) {
      gm.SelectStageNumber = static_cast<int>(c);
      gm.CurrentSection = static_cast<int>(s);
      gm.GetLevelSaveData(gm.SelectStageNumber)->hints = "0,0,0,0";
      ui->ShowDialog("HintDialog");
      ExpectFits("HintDialog", "covered");
      gm.GetLevelSaveData(gm.SelectStageNumber)->hints = "1,1,1,1,1";
      ui->ShowDialog("HintDialog");
      ExpectFits("HintDialog", "case " + std::to_string(c) + " section " + std::to_string(s));
    }

  // One question per questionnaire, so each answer also shows the two-line thanks.
  auto& switches = const_cast<Status&>(*RemoteDataManager::Instance()->GetStatus());
  switches.QuestionNum = 1;
  switches.TrapOn = 0;
  auto* qa = static_cast<QandADialog*>(Dialog("QandADialog"));
  auto questions = InputJson::FromJson(gm.QandAData);
  ASSERT_TRUE(questions && !questions->data.empty());
  for (size_t i = 0; i < questions->data.size(); ++i) {
    qa->pickQuestion = [i](int) { return static_cast<int>(i); };
    for (bool yes : {true, false}) {
      ui->ShowDialog("QandADialog");
      ExpectFits("QandADialog", "question " + std::to_string(i));
      yes ? qa->OnPointerClickBtnYes() : qa->OnPointerClickBtnNo();
      ExpectFits("QandADialog", "answer " + std::to_string(i));
    }
  }
}

}  // namespace

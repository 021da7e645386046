/*
 * Runs the whole game on content served from a temporary file and checks GameManager's part in it:
 * ad slot set-up, per-frame tasks, the hidden debug control, start-up events and the network
 * dialog. ReadyGame writes the document, starts the harness on it and advances time until the
 * content is in. The tests then drive frames or harness commands and read the results from
 * GameManager's instance, the harness state or the logs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "game/ads/AdSlotSetUpLog.h"
#include "game/content/InputJson.h"
#include "game/core/GameManager.h"
#include "tests/support/GameHarness.h"

namespace {

// The replaced text has to occur in the minimal document exactly as written here; otherwise find
// returns npos and replace throws. The replacement brings its own trailing comma, and an empty one
// removes both weights.
std::string DocumentWithRatios(const std::string& ratios) {
  std::string doc = GameHarness::MinimalDocument();
  std::string from = R"("admob_ratio":100,"trap_admob_ratio":100,)";
  doc.replace(doc.find(from), from.size(), ratios);
  return doc;
}

struct ReadyGame {
  explicit ReadyGame(const std::string& doc) {
    // The stream is a temporary that closes at the end of this statement, so the document is
    // complete on disk before the harness gets its address.
    std::ofstream(dir.file("stages.json")) << doc;
    game = std::make_unique<GameHarness>("file://" + dir.file("stages.json"));
    game->Advance(1.1);
  }
  // Destroyed after the game, which is declared below it, so the content file outlives its reader.
  TempDir dir;
  std::unique_ptr<GameHarness> game;
};

TEST(GameManagerReadiness, SlotsAreSetUpByTheirOwnOrTheirTrapWeight) {
  // One weight above zero is enough. Slot 3 has 0 of its own and a trap weight of 5, yet both of
  // its rectangles are set up; the last slot has a trap weight only.
  ReadyGame ready(DocumentWithRatios(R"("admob_ratio_3":0,"trap_admob_ratio_3":5,"trap_adg_ratio":1,)"));
  ASSERT_TRUE(GameManager::Instance()->LoadDone);
  EXPECT_EQ(AdSlotSetUpLog(),
            (std::vector<std::string>{"RectangleManager3rd", "TrapRectangleManager3rd", "AdgRectangleManager"}));
}

TEST(GameManagerReadiness, AllWeightsZeroSetsUpNoSlot) {
  ReadyGame ready(DocumentWithRatios(""));
  ASSERT_TRUE(GameManager::Instance()->LoadDone);
  EXPECT_TRUE(AdSlotSetUpLog().empty());
}

TEST(GameManagerTasks, TasksRunInKeyOrderAndAThrowingTaskEndsOnlyThatFrame) {
  ReadyGame ready(GameHarness::MinimalDocument());
  GameManager* gm = GameManager::Instance();
  std::vector<std::string> ran;
  bool throwOnce = true;
  // Drops the tasks the game registered itself. The new ones are added as b, c, a, so running in
  // the order a, b, c can only come from the keys.
  gm->_updateTask.clear();
  gm->_updateTask["b"] = [&] {
    ran.push_back("b");
    if (throwOnce) {
      throwOnce = false;
      throw std::runtime_error("task failed");
    }
  };
  gm->_updateTask["c"] = [&] { ran.push_back("c"); };
  gm->_updateTask["a"] = [&] { ran.push_back("a"); };
  ready.game->Frames(1);
  // The throw in b keeps c from running in this frame. The next frame runs all three, so a task
  // that threw stays registered.
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  ran.clear();
  ready.game->Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

// Through the hidden control the scene binds to SetDebugMode: the keyhole on the title cover.
TEST(GameManagerDebug, ThirtyTapsOnTheHiddenControlOnlyCountAndTheThirtyFirstOpensEveryCase) {
  // Three cases in the first block, all locked after creation but case 1.
  std::string doc = R"({"data":[{"stageId":1,"section":[]},{"stageId":2,"section":[]},{"stageId":3,"section":[]}],
    "status":{},"status_android":{}})";
  ReadyGame ready(doc);
  GameManager* gm = GameManager::Instance();
  ASSERT_EQ(gm->levelSaveDataList.size(), 3u);
  auto tapKeyhole = [&] {
    return ready.game->Do({{"cmd", "tap"}, {"path", "Canvas/Layers/TopLayer/btn_keyhole"}})["hit"].get<bool>();
  };
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(tapKeyhole()) << i;
  // The thirtieth tap still only counts. The next one opens the cases and sets the count back to
  // 0.
  EXPECT_EQ(gm->debugCount, 30);
  EXPECT_EQ(gm->levelSaveDataList[2]->status, static_cast<int>(StageStatus::Lock));
  ASSERT_TRUE(tapKeyhole());
  EXPECT_EQ(gm->debugCount, 0);
  for (auto& r : gm->levelSaveDataList) EXPECT_EQ(r->status, static_cast<int>(StageStatus::Open));
}

TEST(GameManagerStartUp, SendsTheAppOpenAndTopEventsAndWritesThemToTheLocalLog) {
  ReadyGame ready(GameHarness::MinimalDocument());
  auto s = ready.game->State();
  EXPECT_EQ(s["analytics"], (nlohmann::json{"app_open", "Top"}));
  std::ifstream log(ready.game->dataDir() + "/analytics.log");
  std::string line;
  int lines = 0;
  while (std::getline(log, line)) ++lines;
  EXPECT_EQ(lines, 2);
}

TEST(GameManagerStartUp, TheSceneSetsTheQuestionnaireTextFromItsAsset) {
  ReadyGame ready(GameHarness::MinimalDocument());
  std::optional<InputJson> questions = InputJson::FromJson(GameManager::Instance()->QandAData);
  ASSERT_TRUE(questions);
  ASSERT_FALSE(questions->data.empty());
  EXPECT_FALSE(questions->data[0].mes.empty());
  EXPECT_FALSE(questions->data[0].yes.empty());
}

TEST(GameManagerNetwork, OfflineShowsTheNetworkDialogAfterATenthOfASecond) {
  ReadyGame ready(GameHarness::MinimalDocument());
  ready.game->Do({{"cmd", "network"}, {"online", false}});
  GameManager::Instance()->CheckNetwork();
  // At 60 frames a second, 5 frames last about 0.083 s and 7 about 0.117 s, so the two checks lie
  // on either side of the delay.
  ready.game->Frames(5);
  EXPECT_TRUE(ready.game->State()["dialogs"].empty());
  ready.game->Frames(2);
  EXPECT_EQ(ready.game->State()["dialogs"], (nlohmann::json{"NetworkDialog"}));
}

}  // namespace

/*
 * Plays the game twice in one process to check that progress survives a restart. The first harness
 * clears a case, goes to the background and is destroyed; its files are then compared as text
 * before a second harness loads them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/core/GameManager.h"
#include "tests/platform/TempDataDir.h"
#include "tests/support/GameHarness.h"

namespace {

const char* const kThreeCases =
    R"({"data":[{"stageId":1,"section":[{}]},{"stageId":2,"section":[{}]},{"stageId":3,"section":[{}]}],)"
    R"("status":{},"status_android":{}})";

// Two runs of the whole game on one data directory: the progress of the first comes back
// in the second, through the files written on the trip to the background.
TEST(ProgressPersistence, ProgressWrittenInTheBackgroundIsLoadedByTheNextRun) {
  TempDir content, data;
  std::ofstream(content.file("stages.json")) << kThreeCases;
  const std::string url = "file://" + content.file("stages.json");
  {
    // The block ends the first game before its files are read and before the second one takes over
    // GameManager's instance.
    GameHarness game(url, data.path());
    game.Advance(1.1);
    ASSERT_TRUE(GameManager::Instance()->LoadDone);
    GameManager::Instance()->LevelCompleted(0);
    game.Do({{"cmd", "background"}});
  }
  const std::string saved = TempDataDir::Read(data.file("save.json"));
  // Searching backwards from position 0 can match only at the start, so this tests a prefix,
  // including the order of the entries.
  EXPECT_EQ(saved.rfind(R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":true},"game_manager":{)"
                        R"("last_level_completed":1,)", 0),
            0u)
      << saved;
  EXPECT_EQ(TempDataDir::Read(data.file("save_backup.json")), saved);

  GameHarness game(url, data.path());
  game.Advance(1.1);
  GameManager* gm = GameManager::Instance();
  ASSERT_TRUE(gm->LoadDone);
  EXPECT_EQ(gm->LastCompletedLevel, 1);
  ASSERT_EQ(gm->levelSaveDataList.size(), 3u);
  // A new game would have Open, Lock, Lock here, so these states can only come from the file.
  EXPECT_EQ(gm->levelSaveDataList[0]->status, static_cast<int>(StageStatus::Clear));
  EXPECT_EQ(gm->levelSaveDataList[1]->status, static_cast<int>(StageStatus::Open));
  EXPECT_EQ(gm->levelSaveDataList[2]->status, static_cast<int>(StageStatus::Lock));
}

}  // namespace

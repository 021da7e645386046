#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/Utilities.h"
#include "tests/core/SaveStoreFixture.h"
#include "tests/platform/TempDataDir.h"

namespace {

// A content document with one case per entry, holding that many sections; stage ids 1 … n.
std::string Document(const std::vector<int>& sections) {
  // The json constructor taking a count and a value repeats an empty object, so {4, 5, 6} gives
  // three cases with 4, 5 and 6 sections.
  nlohmann::json cases = nlohmann::json::array();
  for (size_t i = 0; i < sections.size(); ++i)
    cases.push_back({{"stageId", i + 1},
                     {"section", nlohmann::json(static_cast<size_t>(sections[i]), nlohmann::json::object())}});
  return nlohmann::json{{"data", cases}, {"status", nlohmann::json::object()},
                        {"status_android", nlohmann::json::object()}}
      .dump();
}

// A content document of cases with these stage ids, in this order, of three sections each.
std::string DocumentOfStages(const std::vector<int32_t>& stageIds) {
  nlohmann::json cases = nlohmann::json::array();
  for (int32_t id : stageIds)
    cases.push_back({{"stageId", id}, {"section", nlohmann::json(size_t{3}, nlohmann::json::object())}});
  return nlohmann::json{{"data", cases}, {"status", nlohmann::json::object()},
                        {"status_android", nlohmann::json::object()}}
      .dump();
}

// The save store, the content (accepted before the run, no download) and GameManager
// with its records loaded or created as the readiness loop does. GameManager's start-up
// is not run: these tests are about the records only.
struct ProgressRun {
  explicit ProgressRun(const std::vector<int>& sections, const std::string& saveFile = "")
      : ProgressRun(Document(sections), saveFile, "") {}
  ProgressRun(const std::string& document, const std::string& saveFile, const std::string& backupFile) {
    if (!saveFile.empty()) TempDataDir::Write(dir.File("save.json"), saveFile);
    if (!backupFile.empty()) TempDataDir::Write(dir.File("save_backup.json"), backupFile);
    RemoteDataManager::ResetStatics();
    RemoteDataManager::urlOverride = "file://" + dir.File("no-download.json");
    RemoteDataManager::SaveMsgData(document);
    scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    scene.CreateObject("RemoteDataManager")->AddComponent<RemoteDataManager>();
    gm = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->LoadOrCreateProgress();
  }
  ~ProgressRun() {
    RemoteDataManager::ResetStatics();
    RemoteDataManager::urlOverride.clear();
  }
  int Status(int32_t key) const { return gm->levelSaveDatas.Get(key)->status; }
  // The states of the listed records, one letter each: O open, L locked, C cleared, N none.
  std::string States() const {
    std::string out;
    for (const auto& r : gm->levelSaveDataList) out += "OLCN"[r->status];
    return out;
  }
  // The save file as the store would write it for GameManager's entry.
  std::string SaveText() const {
    return *Utilities::ConvertToJsonString(SaveDictionary{{"game_manager", gm->Save()}}, false);
  }
  // Map and list hold the same objects, list index = key, for the first `n` keys.
  void ExpectListMatchesMap(size_t n) const {
    ASSERT_GE(gm->levelSaveDataList.size(), n);
    for (size_t i = 0; i < n; ++i)
      EXPECT_EQ(gm->levelSaveDataList[i], gm->levelSaveDatas.Get(static_cast<int32_t>(i))) << "index " << i;
  }

  // Declared before the scene and so destroyed after it: components going down with the scene
  // still have their data directory.
  TempDataDir dir;
  Scene scene;
  GameManager* gm = nullptr;
};

// Records hold their state as a plain int, so the enum values are converted once here for the
// comparisons.
constexpr int kOpen = static_cast<int>(StageStatus::Open);
constexpr int kLock = static_cast<int>(StageStatus::Lock);
constexpr int kClear = static_cast<int>(StageStatus::Clear);
constexpr int kNone = static_cast<int>(StageStatus::None);

// The records differ from fresh ones on purpose: status 2 loads as Clear, and the hint text is
// "1,0,0,0" where a new record has "0,0,0,0". A check can therefore tell a loaded record from a
// recreated one. Text passed as `extra` lands between two members and has to bring its own
// trailing comma.
std::string SaveWithRecords(int count, const std::string& extra = "") {
  std::string records;
  for (int i = 0; i < count; ++i)
    records += (i ? "," : "") + std::string(R"({"level_number":)") + std::to_string(i) +
               R"(,"stage_id":)" + std::to_string(i + 1) + R"(,"status":2,"hint":"1,0,0,0"})";
  return R"({"game_manager":{"last_level_completed":1,"last_section_completed":2,"hint_count":4,)" + extra +
         R"("level_save_data":[)" + records + "]}}";
}

TEST(GameManagerProgress, RecordsAndClearingFollowTheRules) {
  struct Case {
    const char* name;
    std::vector<int> sections;
    std::string save;
    std::function<void(ProgressRun&)> check;
  };
  const std::vector<Case> cases = {
      {"first run creates one record per case, only the first open", {1, 1, 1}, "",
       [](ProgressRun& r) {
         ASSERT_EQ(r.gm->levelSaveDataList.size(), 3u);
         r.ExpectListMatchesMap(3);
         for (int32_t k = 0; k < 3; ++k) {
           EXPECT_EQ(r.gm->levelSaveDatas.Get(k)->stageId, k + 1);
           EXPECT_EQ(r.Status(k), k == 0 ? kOpen : kLock);
           EXPECT_EQ(r.gm->levelSaveDatas.Get(k)->hints, "0,0,0,0");
         }
         EXPECT_EQ(r.gm->KeyCount, 0);
         EXPECT_EQ(r.gm->SelectStageName, "0");
         EXPECT_TRUE(r.dir.Logged({"セーブデータを作成"}));
         EXPECT_TRUE(r.dir.Logged({"CreateLevelSaveData"}));
       }},
      {"clearing the frontier case moves the continue point and opens the next", {1, 1, 1}, "",
       [](ProgressRun& r) {
         r.gm->LastCompletedSection = 2;
         EXPECT_TRUE(r.gm->LevelCompleted(0));
         EXPECT_EQ(r.gm->LastCompletedLevel, 1);
         EXPECT_EQ(r.gm->LastCompletedSection, 0);
         EXPECT_EQ(r.Status(0), kClear);
         EXPECT_EQ(r.Status(1), kOpen);
         EXPECT_EQ(r.Status(2), kLock);
         EXPECT_EQ(r.gm->SelectStageNumber, 1);
         EXPECT_EQ(r.gm->SelectStageName, "1");
         r.ExpectListMatchesMap(3);
       }},
      {"clearing an earlier case again changes only the selection", {1, 1, 1}, "",
       [](ProgressRun& r) {
         r.gm->LevelCompleted(0);
         r.gm->LastCompletedSection = 1;
         EXPECT_FALSE(r.gm->LevelCompleted(0));
         EXPECT_EQ(r.gm->LastCompletedLevel, 1);
         EXPECT_EQ(r.gm->LastCompletedSection, 1);
         EXPECT_EQ(r.Status(1), kOpen);
         EXPECT_EQ(r.Status(2), kLock);
         EXPECT_EQ(r.gm->SelectStageNumber, 1);
       }},
      {"clearing the last case sends the continue point back to the first", {1, 1, 1}, "",
       [](ProgressRun& r) {
         r.gm->LastCompletedLevel = 2;
         EXPECT_FALSE(r.gm->LevelCompleted(2));
         EXPECT_EQ(r.gm->LastCompletedLevel, 0);
         EXPECT_EQ(r.Status(2), kClear);
         EXPECT_EQ(r.gm->SelectStageNumber, 3);
         EXPECT_EQ(r.gm->levelSaveDatas.size(), 3u);
       }},
      {"a one-case list: clearing it moves the continue point", {1}, "",
       [](ProgressRun& r) {
         EXPECT_TRUE(r.gm->LevelCompleted(0));
         EXPECT_EQ(r.gm->LastCompletedLevel, 0);
       }},
      {"only the first 30 cases are opened by clearing", std::vector<int>(40, 1), "",
       [](ProgressRun& r) {
         r.gm->LevelCompleted(28);
         EXPECT_EQ(r.Status(29), kOpen);
         r.gm->LevelCompleted(29);
         EXPECT_EQ(r.Status(29), kClear);
         EXPECT_EQ(r.Status(30), kLock);
         EXPECT_EQ(r.gm->SelectStageName, "30");
       }},
      {"fewer saved records than cases: the saved ones kept, the new case opens after them", {1, 1, 1},
       SaveWithRecords(2),
       [](ProgressRun& r) {
         EXPECT_FALSE(r.dir.Logged({"セーブデータを再作成"}));
         ASSERT_EQ(r.gm->levelSaveDataList.size(), 3u);
         r.ExpectListMatchesMap(3);
         EXPECT_EQ(r.Status(0), kClear);
         EXPECT_EQ(r.Status(1), kClear);
         EXPECT_EQ(r.Status(2), kOpen);
         EXPECT_EQ(r.gm->levelSaveDatas.Get(0)->hints, "1,0,0,0");
         EXPECT_EQ(r.gm->levelSaveDatas.Get(2)->stageId, 3);
         EXPECT_EQ(r.gm->HintCount, 4);
         EXPECT_EQ(r.gm->LastCompletedLevel, 1);
       }},
      {"more saved records than cases: the extra one stays out of the lists and is saved again", {1, 1},
       SaveWithRecords(3),
       [](ProgressRun& r) {
         EXPECT_TRUE(r.dir.Logged({"セーブデータを読み込み"}));
         EXPECT_EQ(r.gm->levelSaveDataList.size(), 2u);
         EXPECT_EQ(r.gm->levelSaveDatas.size(), 2u);
         EXPECT_EQ(r.gm->LastCompletedLevel, 1);
         SaveDictionary entry = r.gm->Save();
         const SaveValue::List& saved = *entry.Find("level_save_data")->Get<SaveValue::List>();
         ASSERT_EQ(saved.size(), 3u);
         EXPECT_EQ(*Utilities::ConvertToJsonString(saved[2], false),
                   R"({"level_number":2,"stage_id":3,"status":2,"hint":"1,0,0,0"})");
       }},
      {"section counts over all cases and over the cleared ones", {4, 5, 6}, "",
       [](ProgressRun& r) {
         r.gm->levelSaveDataList[1]->status = kClear;
         EXPECT_EQ(r.gm->GetAllSectionClearCount(), 5);
         EXPECT_EQ(r.gm->GetAllStageClearCount(), 1);
         EXPECT_EQ(r.gm->GetAllStageCount(), 15);
         EXPECT_TRUE(r.dir.Logged({"section==15"}));
         EXPECT_TRUE(r.dir.Logged({"clearStage==5"}));
         EXPECT_TRUE(r.dir.Logged({"clearStage==1"}));
       }},
      {"a record asked for by an unknown index is made on demand, in the map only", {1, 1}, "",
       [](ProgressRun& r) {
         r.gm->SelectStageNumber = 7;
         auto made = r.gm->GetPlayData();
         EXPECT_EQ(made->status, kNone);
         EXPECT_EQ(made->stageId, 0);
         EXPECT_EQ(r.gm->GetLevelSaveData(7), made);
         EXPECT_EQ(r.gm->levelSaveDataList.size(), 2u);
         EXPECT_EQ(r.gm->levelSaveDatas.size(), 3u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgressRun run(c.sections, c.save);
    c.check(run);
  }
}

TEST(GameManagerProgress, LoadReadsEveryMemberAndSaveWritesTheSameBack) {
  const std::string entry =
      R"({"last_level_completed":1,"last_section_completed":2,"is_bgm":false,"class":3,"num_coins":7,)"
      R"("level_save_data":[{"level_number":0,"stage_id":1,"status":2,"hint":"1,1,0,0"},)"
      R"({"level_number":1,"stage_id":2,"status":0,"hint":"0,0,0,0"}],"is_review_done":true,)"
      R"("is_tutorial_played":true,"review_count":9,"hint_count":4,"tutorial":true})";
  ProgressRun run({1, 3}, "{ \"game_manager\" : " + entry + " }");
  GameManager& gm = *run.gm;
  EXPECT_TRUE(run.dir.Logged({"=== LOAD ==="}));
  EXPECT_EQ(gm.KeyCount, 7);
  EXPECT_EQ(gm.NumCoins, 7);
  EXPECT_FALSE(gm.IsBGM);
  EXPECT_EQ(gm.levelSaveDatas.Get(0)->hints, "1,1,0,0");
  EXPECT_EQ(gm.SelectStageName, "");  // a load leaves the selection alone
  run.ExpectListMatchesMap(2);
  EXPECT_EQ(Utilities::ConvertToJsonString(gm.Save(), false), entry);

  gm.KeyCount = 12;
  Utilities::ConvertToJsonString(gm.Save(), false);
  EXPECT_EQ(gm.NumCoins, 12);
}

TEST(GameManagerProgress, AFreshTwoCaseGameSavesTheExpectedEntry) {
  ProgressRun run({1, 1});
  // The sound entry is written out by hand, since this scene has no sound object. It comes first
  // because the expected text, shared with the save store tests, has it there.
  SaveDictionary root{{"sound_manager", SaveDictionary{{"is_music_on", true}, {"is_sound_effects_on", true}}},
                      {"game_manager", run.gm->Save()}};
  EXPECT_EQ(Utilities::ConvertToJsonString(root, false), kFreshTwoCaseSave);
}

// A hand-edited or damaged entry: absent members read as 0 or false; a record without
// its hint text keeps four closed flags and an unknown state reads as None, because the
// screens index by them.
TEST(GameManagerProgress, DamagedRecordsReadAsSafeDefaults) {
  ProgressRun run({1, 1, 1}, R"({"game_manager":{"level_save_data":[
      {"level_number":0,"stage_id":1,"status":9},
      "not a record",
      {"level_number":1,"stage_id":2,"status":1,"hint":5},
      {"level_number":2,"stage_id":3}]}})");
  GameManager& gm = *run.gm;
  // The text entry is skipped and leaves no gap. The three remaining records match the three
  // cases, so they are kept and not recreated.
  ASSERT_EQ(gm.levelSaveDataList.size(), 3u);
  EXPECT_EQ(run.Status(0), kNone);
  // Record 2 has no status; the absent number reads as 0, which is Open. Record 0 has one, but 9
  // is no known state, so it becomes None.
  EXPECT_EQ(run.Status(2), kOpen);
  EXPECT_EQ(gm.levelSaveDatas.Get(1)->hints, "0,0,0,0");
  EXPECT_EQ(gm.levelSaveDatas.Get(2)->hints, "0,0,0,0");
  EXPECT_EQ(gm.KeyCount, 0);
  EXPECT_FALSE(gm.IsBGM);
}

std::vector<int32_t> Stages(int32_t first, int32_t last) {
  std::vector<int32_t> ids;
  for (int32_t id = first; first <= last ? id <= last : id >= last; id += first <= last ? 1 : -1) ids.push_back(id);
  return ids;
}

std::vector<int32_t> Joined(std::initializer_list<std::vector<int32_t>> parts) {
  std::vector<int32_t> ids;
  for (const auto& p : parts) ids.insert(ids.end(), p.begin(), p.end());
  return ids;
}

// Progress made on 20 cases, then the content changes (once or twice) before the next
// starts: the records follow their cases by stageId, new cases open after a cleared one,
// records of cases that went away stay in the file, and the continue point follows its
// case or, when the case is gone, stops at the last one.
TEST(GameManagerProgress, ProgressFollowsItsCasesThroughContentChanges) {
  struct Case {
    const char* name;
    std::vector<std::vector<int32_t>> contents;  // the stage ids of each later start's content
    std::string states;                          // of the last start's cases
    int32_t continueCase;
    size_t savedRecords;  // written by the last start
  };
  const std::vector<Case> cases = {
      {"one case added at the end", {Stages(1, 21)}, "CCCCCCCCCCOLLLLLLLLLL", 10, 21},
      {"shrunk to 5 cases", {Stages(1, 5)}, "CCCCC", 4, 20},
      {"shrunk to 5 and back to 20", {Stages(1, 5), Stages(1, 20)}, "CCCCCCCCCCOLLLLLLLLL", 4, 20},
      {"cases reordered", {Stages(20, 1)}, "LLLLLLLLLOCCCCCCCCCC", 9, 20},
      {"a case inserted in the middle", {Joined({Stages(1, 5), {99}, Stages(6, 20)})}, "CCCCCOCCCCCOLLLLLLLLL", 11,
       21},
      {"a stageId changed", {Joined({Stages(1, 3), {77}, Stages(5, 20)})}, "CCCOCCCCCCOLLLLLLLLL", 10, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string save;
    {
      ProgressRun played(DocumentOfStages(Stages(1, 20)), "", "");
      for (int32_t k = 0; k < 10; ++k) played.gm->LevelCompleted(k);
      played.gm->LastCompletedSection = 1;
      played.gm->levelSaveDatas.Get(3)->hints = "1,0,0,0";
      ASSERT_EQ(played.States(), "CCCCCCCCCCOLLLLLLLLL");
      save = played.SaveText();
    }
    for (size_t i = 0; i < c.contents.size(); ++i) {
      ProgressRun later(DocumentOfStages(c.contents[i]), save, "");
      save = later.SaveText();
      if (i + 1 < c.contents.size()) continue;
      EXPECT_EQ(later.States(), c.states);
      EXPECT_EQ(later.gm->LastCompletedLevel, c.continueCase);
      later.ExpectListMatchesMap(c.contents[i].size());
      for (size_t k = 0; k < c.contents[i].size(); ++k)
        EXPECT_EQ(later.gm->levelSaveDataList[k]->stageId, c.contents[i][k]) << "case " << k;
      const nlohmann::json written = nlohmann::json::parse(save)["game_manager"]["level_save_data"];
      EXPECT_EQ(written.size(), c.savedRecords);
      // The hint opened on stage 4 is in the file whether or not the content has stage 4.
      size_t stage4 = 0;
      for (const nlohmann::json& r : written)
        if (r["stage_id"] == 4) stage4 += r["hint"] == "1,0,0,0" ? 1 : 100;
      EXPECT_EQ(stage4, 1u);
    }
  }
}

// A save file whose entry has no records at all is damaged, not a fresh player: the
// backup's records are read, so the next write keeps them in both files.
TEST(GameManagerProgress, AnEntryWithoutRecordsGivesWayToAWholeBackup) {
  const std::string whole = SaveWithRecords(
      3, R"("is_bgm":true,"class":0,"num_coins":0,"is_review_done":false,"is_tutorial_played":false,)"
         R"("review_count":0,"tutorial":false,)");
  std::string empty = whole;
  empty.replace(empty.find("\"level_save_data\":["), std::string::npos, "\"level_save_data\":[]}}");
  ProgressRun run(Document({1, 1, 1}), empty, whole);
  EXPECT_TRUE(run.dir.Logged({"recovered from the backup"}));
  EXPECT_EQ(run.States(), "CCC");
}

// Numbers a file can hold but play cannot reach are read as the nearest value the game can
// count on from: a continue point past the last case stops at the last case, counters stop
// at a billion (one more step at the 32-bit limit would overflow).
TEST(GameManagerProgress, SavedNumbersOutsideWhatTheGameUsesAreBounded) {
  struct Case {
    const char* name;
    const char* members;
    int32_t level, section, reviews, hints;
  };
  const Case cases[] = {
      {"at the 32-bit top",
       R"("last_level_completed":2147483647,"last_section_completed":2147483647,"review_count":2147483647,)"
       R"("hint_count":2147483647,)",
       2, 0, 1000000000, 1000000000},
      {"at the 32-bit bottom",
       R"("last_level_completed":-2147483648,"last_section_completed":-2147483648,"review_count":-2147483648,)"
       R"("hint_count":-1,)",
       0, 0, 0, 0},
      {"past the content after it shrank", R"("last_level_completed":7,"last_section_completed":2,)", 2, 0, 0, 0},
      {"a section past its case", R"("last_level_completed":1,"last_section_completed":9,)", 1, 0, 0, 0},
      {"in range, kept", R"("last_level_completed":1,"last_section_completed":2,"review_count":5,)", 1, 2, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgressRun run({3, 3, 3}, R"({"game_manager":{)" + std::string(c.members) +
                                   R"("level_save_data":[{"level_number":0,"stage_id":1,"status":0,"hint":"0,0,0,0"}]}})");
    GameManager& gm = *run.gm;
    EXPECT_EQ(gm.LastCompletedLevel, c.level);
    EXPECT_EQ(gm.LastCompletedSection, c.section);
    EXPECT_EQ(gm.ReviewCount, c.reviews);
    EXPECT_EQ(gm.HintCount, c.hints);
    if (c.level != 1 || c.section != 2) {
      EXPECT_TRUE(run.dir.Logged({"warning"}));
    }
    // What play does next from here stays in range.
    gm.SelectStageNumber = gm.LastCompletedLevel;
    EXPECT_LT(gm.SelectStageNumber + 1, 4);
    ++gm.ReviewCount;
    ++gm.HintCount;
  }
}

TEST(GameManagerProgress, ASecondReadinessPassKeepsTheProgressMadeSince) {
  ProgressRun run({1, 1, 1});
  run.gm->LevelCompleted(0);
  // No save file holds the cleared case here, so creating the records again would bring back an
  // open first case and a continue point of 0.
  run.gm->LoadOrCreateProgress();
  EXPECT_EQ(run.gm->levelSaveDataList.size(), 3u);
  EXPECT_EQ(run.Status(0), kClear);
  EXPECT_EQ(run.gm->LastCompletedLevel, 1);
}

TEST(GameManagerProgress, NamedValuesGoToAListOfPairsAndBack) {
  std::map<std::string, int32_t> dic{{"a", 1}, {"b", -2}};
  SaveValue::List list = GameManager::SaveValues(dic);
  EXPECT_EQ(Utilities::ConvertToJsonString(list, false), R"([{"key":"a","value":1},{"key":"b","value":-2}])");
  auto back = GameManager::LoadValues(nlohmann::json::parse(*Utilities::ConvertToJsonString(list, false)));
  EXPECT_EQ(back, dic);
  // Anything but a list, here an object, gives an empty map and no failure.
  EXPECT_TRUE(GameManager::LoadValues(nlohmann::json::object()).empty());
}

}  // namespace

// The progress half of GameManager: the per-case records, their save entry, loading,
// creating and recreating them, clearing a case and the counts shown by the case list.
#include <algorithm>

#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SaveNode.h"

namespace {

// Clearing a case opens the next one only below this index.
constexpr int32_t kUnlockLimit = 30;

const std::vector<Data>& Cases() {
  static const std::vector<Data> none;
  RemoteDataManager* content = RemoteDataManager::Instance();
  return content ? content->GetData() : none;
}

int32_t CaseCount() { return static_cast<int32_t>(Cases().size()); }

std::shared_ptr<LevelSaveData> NewRecord() { return std::make_shared<LevelSaveData>(); }

// Puts `record` at list index `index`, the list's place for that case.
void PlaceInList(std::vector<std::shared_ptr<LevelSaveData>>& list, int32_t index,
                 const std::shared_ptr<LevelSaveData>& record) {
  if (index >= 0 && static_cast<size_t>(index) < list.size())
    list[static_cast<size_t>(index)] = record;
  else
    Log::Warning("GameManager: no list place " + std::to_string(index) + " for a record (" +
                 std::to_string(list.size()) + " listed)");
}

bool IsClear(const std::shared_ptr<LevelSaveData>& r) {
  return r && r->status == static_cast<int32_t>(StageStatus::Clear);
}

}  // namespace

void GameManager::LoadOrCreateProgress() {
  if (_progressReady) {
    // Reading the records again would replace the progress made since with the file's
    // state of the run's start (and list every record twice).
    Log::Info("### GameManager: progress records already in place; kept");
    return;
  }
  _progressReady = true;
  if (LoadSave()) {
    Log::Info("セーブデータを読み込み");
    return;
  }
  Log::Info("セーブデータを作成");
  LastCompletedLevel = 0;
  KeyCount = NumCoins;
  CreateLevelSaveData();
  ResetSelection();
}

void GameManager::ResetSelection() {
  SelectStageNumber = 0;
  CurrentSection = 0;
  SelectStageName = "0";
  LastCompletedLevel = 0;
  LastCompletedSection = 0;
}

SaveDictionary GameManager::Save() {
  NumCoins = KeyCount;
  SaveValue::List records;
  for (int32_t key : levelSaveDatas.keys()) {
    std::shared_ptr<LevelSaveData> r = levelSaveDatas.Get(key);
    if (!r) continue;  // a hole would otherwise make the whole write fail
    records.push_back(SaveDictionary{
        {"level_number", key}, {"stage_id", r->stageId}, {"status", r->status}, {"hint", r->hints}});
  }
  return SaveDictionary{{"last_level_completed", LastCompletedLevel},
                        {"last_section_completed", LastCompletedSection},
                        {"is_bgm", IsBGM},
                        {"class", Class},
                        {"num_coins", NumCoins},
                        {"level_save_data", std::move(records)},
                        {"is_review_done", IsReviewDone},
                        {"is_tutorial_played", IsTutorialPlayed},
                        {"review_count", ReviewCount},
                        {"hint_count", HintCount},
                        {"tutorial", Tutorial}};
}

bool GameManager::LoadSave() {
  Log::Info("=== LOAD ===");
  SaveManager* store = SaveManager::Instance();
  const nlohmann::json* entry = store ? store->LoadSave(this) : nullptr;
  if (!entry) return false;
  const nlohmann::json& e = *entry;

  HintCount = SaveNode::GetInt(e, "hint_count");
  ReviewCount = SaveNode::GetInt(e, "review_count");
  IsTutorialPlayed = SaveNode::GetBool(e, "is_tutorial_played");
  IsReviewDone = SaveNode::GetBool(e, "is_review_done");
  LastCompletedLevel = SaveNode::GetInt(e, "last_level_completed");
  LastCompletedSection = SaveNode::GetInt(e, "last_section_completed");
  NumCoins = SaveNode::GetInt(e, "num_coins");
  KeyCount = NumCoins;
  Class = SaveNode::GetInt(e, "class");
  IsBGM = SaveNode::GetBool(e, "is_bgm");
  Tutorial = SaveNode::GetBool(e, "tutorial");

  // The records are rebuilt from the entry, so that the list's index stays the case's.
  levelSaveDatas.Clear();
  levelSaveDataList.clear();
  for (const nlohmann::json& item : SaveNode::GetArray(e, "level_save_data")) {
    if (!item.is_object()) {
      Log::Warning("GameManager: a saved progress record is not an object; skipped");
      continue;
    }
    auto r = NewRecord();
    r->stageId = SaveNode::GetInt(item, "stage_id");
    r->status = SaveNode::GetInt(item, "status");
    if (r->status < static_cast<int32_t>(StageStatus::Open) || r->status > static_cast<int32_t>(StageStatus::None)) {
      Log::Warning("GameManager: saved case state " + std::to_string(r->status) + " unknown; read as None");
      r->status = static_cast<int32_t>(StageStatus::None);
    }
    // A record without its hint text keeps four closed flags: the hint dialog indexes them.
    if (item.contains("hint") && item["hint"].is_string()) r->hints = item["hint"].get<std::string>();
    levelSaveDatas.Set(SaveNode::GetInt(item, "level_number"), r);
    levelSaveDataList.push_back(r);
  }
  if (levelSaveDataList.size() >= Cases().size()) return true;

  Log::Info("セーブデータを再作成");
  levelSaveDataList.clear();
  CreateLevelSaveData();
  ResetSelection();
  return true;
}

void GameManager::CreateLevelSaveData() {
  for (const Data& d : Cases()) {
    auto r = NewRecord();
    r->stageId = d.StageId;
    r->status = static_cast<int32_t>(d.StageId == 1 ? StageStatus::Open : StageStatus::Lock);
    levelSaveDatas.Set(d.StageId - 1, r);
    levelSaveDataList.push_back(r);
  }
  Log::Info("CreateLevelSaveData");
}

std::shared_ptr<LevelSaveData> GameManager::GetLevelSaveData(int32_t currentLevel) {
  if (!levelSaveDatas.Get(currentLevel)) levelSaveDatas.Set(currentLevel, NewRecord());
  return levelSaveDatas.Get(currentLevel);
}

std::shared_ptr<LevelSaveData> GameManager::GetPlayData() { return GetLevelSaveData(SelectStageNumber); }

bool GameManager::LevelCompleted(int32_t levelNumber) {
  const int32_t n = CaseCount();
  const bool lastCase = levelNumber + 1 == n;
  if (lastCase) LastCompletedLevel = 0;
  bool result = false;
  if (levelNumber == LastCompletedLevel) {
    if (lastCase) {
      LastCompletedLevel = 0;
    } else {
      ++LastCompletedLevel;
      LastCompletedSection = 0;
    }
    result = true;
  }

  std::shared_ptr<LevelSaveData> cleared = levelSaveDatas.Get(levelNumber);
  if (!cleared) {
    Log::Warning("GameManager: no progress record for case " + std::to_string(levelNumber));
  } else if (!IsClear(cleared)) {
    cleared->status = static_cast<int32_t>(StageStatus::Clear);
    PlaceInList(levelSaveDataList, levelNumber, cleared);
  }

  const int32_t next = levelNumber + 1;
  SelectStageNumber = next;
  SelectStageName = std::to_string(next);
  std::shared_ptr<LevelSaveData> following = levelSaveDatas.Get(next);
  if (next >= kUnlockLimit || !following) return result;
  if (following->status == static_cast<int32_t>(StageStatus::Lock)) {
    following->status = static_cast<int32_t>(StageStatus::Open);
    Log::Info(std::to_string(next));
    PlaceInList(levelSaveDataList, next, following);
  }
  return result;
}

int GameManager::GetAllStageCount() {
  int count = 0;
  for (const Data& d : Cases()) count += static_cast<int>(d.Section.size());
  Log::Info("section==" + std::to_string(count));
  return count;
}

int GameManager::GetAllStageClearCount() {
  int count = 0;
  const size_t n = std::min(Cases().size(), levelSaveDataList.size());
  for (size_t i = 0; i < n; ++i)
    if (IsClear(levelSaveDataList[i])) ++count;
  Log::Info("clearStage==" + std::to_string(count));
  return count;
}

int GameManager::GetAllSectionClearCount() {
  int count = 0;
  const std::vector<Data>& cases = Cases();
  const size_t n = std::min(cases.size(), levelSaveDataList.size());
  for (size_t i = 0; i < n; ++i)
    if (IsClear(levelSaveDataList[i])) count += static_cast<int>(cases[i].Section.size());
  Log::Info("clearStage==" + std::to_string(count));
  return count;
}

SaveValue::List GameManager::SaveValues(const std::map<std::string, int32_t>& dic) {
  SaveValue::List entries;
  for (const auto& [key, value] : dic) entries.push_back(SaveDictionary{{"key", key}, {"value", value}});
  return entries;
}

std::map<std::string, int32_t> GameManager::LoadValues(const nlohmann::json& entryJsons) {
  std::map<std::string, int32_t> dic;
  if (!entryJsons.is_array()) return dic;
  for (const nlohmann::json& entry : entryJsons)
    if (entry.is_object()) dic[SaveNode::GetString(entry, "key")] = SaveNode::GetInt(entry, "value");
  return dic;
}

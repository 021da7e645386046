// The progress half of GameManager: the per-case records, their save entry, loading,
// creating and recreating them, clearing a case and the counts shown by the case list.
#include <algorithm>
#include <limits>
#include <optional>
#include <set>

#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SaveNode.h"

namespace {

// Clearing a case opens the next one only below this index.
constexpr int32_t kUnlockLimit = 30;

// The fallback is static because a reference is returned. Without a content manager callers get an
// empty list, so their loops run zero times and they need no null check.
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
  // The list is not grown here, so that an index keeps meaning the same case; a record without a
  // place stays in the map alone.
  if (index >= 0 && static_cast<size_t>(index) < list.size())
    list[static_cast<size_t>(index)] = record;
  else
    Log::Warning("GameManager: no list place " + std::to_string(index) + " for a record (" +
                 std::to_string(list.size()) + " listed)");
}

// A null record counts as not cleared, so the counting loops can pass list items unchecked.
bool IsClear(const std::shared_ptr<LevelSaveData>& r) {
  return r && r->status == static_cast<int32_t>(StageStatus::Clear);
}

// A saved whole number that fits 32 bits; nothing for any other value.
std::optional<int32_t> Int32Of(const nlohmann::json& node, const char* key) {
  // On a node that is not an object, find gives end(), so the result is empty rather than an
  // exception. A value such as 3.0 is refused too, as it is stored as a floating-point number.
  auto it = node.find(key);
  if (it == node.end() || !it->is_number_integer()) return std::nullopt;
  // Unsigned values are compared in their own type, because one above the int64_t range would turn
  // negative in the other branch and could pass as small. Without the range tests, 4294967297
  // would be cut down to 1.
  if (it->is_number_unsigned()) {
    if (it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
  } else {
    int64_t v = it->get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
  }
  return it->get<int32_t>();
}

// The map keys of the saved records: their level numbers, or their list positions when
// the numbers cannot all be told apart (missing, out of the 32-bit range, repeated), since
// records under one key would be saved as one and the rest lost at the next write.
std::vector<int32_t> RecordKeys(const std::vector<const nlohmann::json*>& items) {
  std::vector<int32_t> keys;
  std::set<int32_t> seen;
  for (const nlohmann::json* item : items) {
    std::optional<int32_t> n = Int32Of(*item, "level_number");
    // One bad number renumbers the whole set: saved numbers 0, 1, 1 fail at the third record, the
    // keys gathered so far are dropped, and the result is 0, 1, 2. The result has one key per
    // item, in item order, which LoadSave relies on when it pairs them.
    if (!n || !seen.insert(*n).second) {
      Log::Warning("GameManager: the saved level numbers are missing, out of range or repeated; each record is "
                   "numbered by its list position");
      keys.clear();
      for (size_t i = 0; i < items.size(); ++i) keys.push_back(static_cast<int32_t>(i));
      return keys;
    }
    keys.push_back(*n);
  }
  return keys;
}

}  // namespace

void GameManager::LoadOrCreateProgress() {
  if (_progressReady) {
    // Reading the records again would replace the progress made since with the file's
    // state of the run's start (and list every record twice).
    Log::Info("### GameManager: progress records already in place; kept");
    return;
  }
  // From here HasEntryToSave answers true, so a write takes its entry from this object instead of
  // keeping the one that was read.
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

// SelectStageName is the decimal text of SelectStageNumber, so the two are set together here and
// in LevelCompleted.
void GameManager::ResetSelection() {
  SelectStageNumber = 0;
  CurrentSection = 0;
  SelectStageName = "0";
  LastCompletedLevel = 0;
  LastCompletedSection = 0;
}

// The member names and kinds here must agree with LoadSave and IsWholeEntry. A member added to all
// three makes entries saved before it fail the IsWholeEntry check.
SaveDictionary GameManager::Save() {
  NumCoins = KeyCount;
  SaveValue::List records;
  // The saved level_number is the map key, not the stage number: the case with StageId 3 sits
  // under key 2 and is written with level_number 2 and stage_id 3.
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

// False means that no entry was found and no field was touched, which sends LoadOrCreateProgress
// on to create the records. True covers both kept and recreated records.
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
  // KeyCount is the live count and NumCoins its saved copy; this reverses the assignment in Save.
  KeyCount = NumCoins;
  Class = SaveNode::GetInt(e, "class");
  IsBGM = SaveNode::GetBool(e, "is_bgm");
  Tutorial = SaveNode::GetBool(e, "tutorial");

  // The records are rebuilt from the entry, so that the list's index stays the case's.
  levelSaveDatas.Clear();
  levelSaveDataList.clear();
  std::vector<const nlohmann::json*> items;
  for (const nlohmann::json& item : SaveNode::GetArray(e, "level_save_data")) {
    if (item.is_object())
      items.push_back(&item);
    else
      Log::Warning("GameManager: a saved progress record is not an object; skipped");
  }
  // The keys are worked out for all records before the first is stored, since a bad number late in
  // the list changes the keys of the earlier ones.
  const std::vector<int32_t> keys = RecordKeys(items);
  for (size_t i = 0; i < items.size(); ++i) {
    const nlohmann::json& item = *items[i];
    auto r = NewRecord();
    r->stageId = SaveNode::GetInt(item, "stage_id");
    r->status = SaveNode::GetInt(item, "status");
    // The test relies on Open being the lowest and None the highest value of StageStatus; a state
    // added outside that range would be read back as None.
    if (r->status < static_cast<int32_t>(StageStatus::Open) || r->status > static_cast<int32_t>(StageStatus::None)) {
      Log::Warning("GameManager: saved case state " + std::to_string(r->status) + " unknown; read as None");
      r->status = static_cast<int32_t>(StageStatus::None);
    }
    // A record without its hint text keeps four closed flags: the hint dialog indexes them.
    if (item.contains("hint") && item["hint"].is_string()) r->hints = item["hint"].get<std::string>();
    // Map and list get the same object, so a later change of state through the map shows in the
    // counts taken from the list.
    levelSaveDatas.Set(keys[i], r);
    levelSaveDataList.push_back(r);
  }
  // With 40 saved records, a content of 40 cases or fewer keeps them, while 42 cases lead to new
  // records for all 42.
  if (levelSaveDataList.size() >= Cases().size()) return true;

  Log::Info("セーブデータを再作成");
  // CreateLevelSaveData appends to the list, so the list must be empty first; in the map it
  // replaces the record under each key. The key count, the flags and the hint count read above
  // stay as loaded.
  levelSaveDataList.clear();
  CreateLevelSaveData();
  ResetSelection();
  return true;
}

// Stricter than LoadSave, which repairs what it can: a repeated level number or an unknown state
// is refused here but renumbered or read as None there. The checks stop at the first failure, and
// why is written only then.
bool GameManager::IsWholeEntry(const nlohmann::json& entry, std::string& why) const {
  auto broken = [&why](std::string what) {
    why = std::move(what);
    return false;
  };
  for (const char* key : {"last_level_completed", "last_section_completed", "class", "num_coins", "review_count",
                          "hint_count"})
    if (!Int32Of(entry, key)) return broken(std::string("\"") + key + "\" is not a whole number");
  for (const char* key : {"is_bgm", "is_review_done", "is_tutorial_played", "tutorial"})
    if (!entry.contains(key) || !entry[key].is_boolean()) return broken(std::string("\"") + key + "\" is not a boolean");
  auto list = entry.find("level_save_data");
  if (list == entry.end() || !list->is_array()) return broken("\"level_save_data\" is not a list");
  std::set<int32_t> numbers;
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& r = (*list)[i];
    const std::string at = "level_save_data[" + std::to_string(i) + "]";
    if (!r.is_object()) return broken(at + " is not an object");
    std::optional<int32_t> number = Int32Of(r, "level_number");
    std::optional<int32_t> status = Int32Of(r, "status");
    // The insert both tests and remembers the number; it is reached only when there is one, so the
    // dereference is valid.
    if (!number || !numbers.insert(*number).second) return broken(at + ".level_number is missing, out of range or repeated");
    if (!Int32Of(r, "stage_id")) return broken(at + ".stage_id is not a whole number");
    if (!status || *status < static_cast<int32_t>(StageStatus::Open) || *status > static_cast<int32_t>(StageStatus::None))
      return broken(at + ".status is not a known case state");
    if (!r.contains("hint") || !r["hint"].is_string()) return broken(at + ".hint is not a string");
  }
  return true;
}

// StageId counts from 1 and the map key from 0: StageId 1 becomes key 0 and starts Open, StageId 5
// becomes key 4 and starts as Lock. The list follows the content's order instead, so the content
// must list its cases as 1, 2, 3 and so on for list index and key to name the same case.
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

// Never returns null, but asking for an unknown index has an effect: the new record stays in the
// map, and the next Save writes it with stage_id 0.
std::shared_ptr<LevelSaveData> GameManager::GetLevelSaveData(int32_t currentLevel) {
  if (!levelSaveDatas.Get(currentLevel)) levelSaveDatas.Set(currentLevel, NewRecord());
  return levelSaveDatas.Get(currentLevel);
}

std::shared_ptr<LevelSaveData> GameManager::GetPlayData() { return GetLevelSaveData(SelectStageNumber); }

// levelNumber is a case index from 0. With 40 cases and LastCompletedLevel at 4, clearing case 4
// moves it to 5, resets the section and returns true; replaying case 2 leaves it at 4 and returns
// false.
bool GameManager::LevelCompleted(int32_t levelNumber) {
  const int32_t n = CaseCount();
  const bool lastCase = levelNumber + 1 == n;
  // Clearing the last case wraps the continue point round to the first one.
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
  // The selection moves on before the early return below, so it changes even when the next case
  // stays locked or has no record.
  SelectStageNumber = next;
  SelectStageName = std::to_string(next);
  std::shared_ptr<LevelSaveData> following = levelSaveDatas.Get(next);
  // Clearing case 28 can open case 29, but clearing case 29 makes next 30, which reaches the limit
  // and opens nothing.
  if (next >= kUnlockLimit || !following) return result;
  // Only a locked case is changed, so replaying an earlier case does not take a cleared follower
  // back to Open.
  if (following->status == static_cast<int32_t>(StageStatus::Lock)) {
    following->status = static_cast<int32_t>(StageStatus::Open);
    Log::Info(std::to_string(next));
    PlaceInList(levelSaveDataList, next, following);
  }
  return result;
}

// Adds up sections, not cases: two cases with 4 and 3 sections give 7.
int GameManager::GetAllStageCount() {
  int count = 0;
  for (const Data& d : Cases()) count += static_cast<int>(d.Section.size());
  Log::Info("section==" + std::to_string(count));
  return count;
}

// Counts cleared cases. The shorter of the two lengths bounds the loop, because a save can hold
// more records than the content has cases.
int GameManager::GetAllStageClearCount() {
  int count = 0;
  const size_t n = std::min(Cases().size(), levelSaveDataList.size());
  for (size_t i = 0; i < n; ++i)
    if (IsClear(levelSaveDataList[i])) ++count;
  Log::Info("clearStage==" + std::to_string(count));
  return count;
}

// A cleared case adds all its sections and any other case adds none: with 4 sections cleared and 3
// not, the result is 4. Record and case are paired by index, so both lists must be in the same
// order.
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

// Anything but a list gives an empty map, and items that are not objects are passed over. When a
// name is repeated, the later value replaces the earlier one.
std::map<std::string, int32_t> GameManager::LoadValues(const nlohmann::json& entryJsons) {
  std::map<std::string, int32_t> dic;
  if (!entryJsons.is_array()) return dic;
  for (const nlohmann::json& entry : entryJsons)
    if (entry.is_object()) dic[SaveNode::GetString(entry, "key")] = SaveNode::GetInt(entry, "value");
  return dic;
}

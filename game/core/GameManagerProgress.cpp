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
// The highest a saved counter is read as: far above what play reaches, far enough below
// the 32-bit limit that counting on from it cannot overflow.
constexpr int32_t kCountLimit = 1000000000;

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

SaveDictionary GameManager::Save() {
  NumCoins = KeyCount;
  SaveValue::List records;
  for (int32_t key : levelSaveDatas.keys()) {
    std::shared_ptr<LevelSaveData> r = levelSaveDatas.Get(key);
    if (!r) continue;  // a hole would otherwise make the whole write fail
    records.push_back(SaveDictionary{
        {"level_number", key}, {"stage_id", r->stageId}, {"status", r->status}, {"hint", r->hints}});
  }
  // Records of cases the content no longer has follow, numbered past every case index.
  int64_t number = levelSaveDatas.keys().empty()
                       ? 0
                       : int64_t{*std::max_element(levelSaveDatas.keys().begin(), levelSaveDatas.keys().end())} + 1;
  for (const std::shared_ptr<LevelSaveData>& r : _keptRecords)
    records.push_back(SaveDictionary{
        {"level_number", number++}, {"stage_id", r->stageId}, {"status", r->status}, {"hint", r->hints}});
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
  BoundCounters();

  // The records are matched to the cases by stageId, whatever order and number the file
  // has them in: a content update that adds, removes or reorders cases resets nothing.

  std::vector<const nlohmann::json*> items;
  for (const nlohmann::json& item : SaveNode::GetArray(e, "level_save_data")) {
    if (item.is_object())
      items.push_back(&item);
    else
      Log::Warning("GameManager: a saved progress record is not an object; skipped");
  }
  const std::vector<int32_t> keys = RecordKeys(items);
  std::vector<SavedRecord> saved;
  for (size_t i = 0; i < items.size(); ++i) {
    const nlohmann::json& item = *items[i];
    auto r = NewRecord();
    r->stageId = SaveNode::GetInt(item, "stage_id");
    r->status = SaveNode::GetInt(item, "status");
    if (r->status < static_cast<int32_t>(StageStatus::Open) || r->status > static_cast<int32_t>(StageStatus::None)) {
      Log::Warning("GameManager: saved case state " + std::to_string(r->status) + " unknown; read as None");
      r->status = static_cast<int32_t>(StageStatus::None);
    }
    // A record without its hint text keeps four closed flags: the hint dialog indexes them.
    if (item.contains("hint") && item["hint"].is_string()) r->hints = item["hint"].get<std::string>();
    saved.push_back({keys[i], std::move(r)});
  }
  MergeRecords(saved);
  return true;
}

void GameManager::BoundCounters() {
  // Counters only ever count up from 0; one read at the top of the 32-bit range would
  // overflow at its next step.
  for (auto [name, value] : {std::pair<const char*, int32_t*>{"hint_count", &HintCount},
                             {"review_count", &ReviewCount},
                             {"num_coins", &NumCoins},
                             {"class", &Class}}) {
    if (*value >= 0 && *value <= kCountLimit) continue;
    const int32_t bounded = *value < 0 ? 0 : kCountLimit;
    Log::Warning(std::string("GameManager: saved \"") + name + "\" " + std::to_string(*value) + " is outside 0.." +
                 std::to_string(kCountLimit) + "; read as " + std::to_string(bounded));
    *value = bounded;
  }
  KeyCount = NumCoins;
}

void GameManager::MergeRecords(const std::vector<SavedRecord>& saved) {
  const std::vector<Data>& cases = Cases();
  levelSaveDatas.Clear();
  levelSaveDataList.clear();
  _keptRecords.clear();
  // The saved records of each stageId, in file order: a case takes the first one not yet
  // taken, so a file that names one stageId twice loses neither record.
  std::map<int32_t, std::vector<size_t>> byStage;
  for (size_t i = 0; i < saved.size(); ++i) byStage[saved[i].record->stageId].push_back(i);
  std::vector<bool> taken(saved.size(), false);
  std::map<int32_t, int32_t> indexOfSavedKey;  // the saved case index -> the case's index now
  size_t fresh = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    std::shared_ptr<LevelSaveData> record;
    auto candidates = byStage.find(cases[i].StageId);
    if (candidates != byStage.end())
      for (size_t j : candidates->second)
        if (!taken[j]) {
          taken[j] = true;
          record = saved[j].record;
          indexOfSavedKey.emplace(saved[j].key, index);
          break;
        }
    if (!record) {
      // A case the save does not know: open when it comes first or after a cleared case
      // (within the cases clearing opens), as clearing the case before it would leave it;
      // locked otherwise.
      record = NewRecord();
      record->stageId = cases[i].StageId;
      const bool open = i == 0 || (index < kUnlockLimit && IsClear(levelSaveDataList.back()));
      record->status = static_cast<int32_t>(open ? StageStatus::Open : StageStatus::Lock);
      ++fresh;
    }
    levelSaveDatas.Set(index, record);
    levelSaveDataList.push_back(record);
  }
  size_t dropped = 0;
  for (size_t j = 0; j < saved.size(); ++j) {
    if (taken[j]) continue;
    // A record made on demand for no case holds no progress; every other one waits in
    // the file for its case to come back.
    const LevelSaveData& r = *saved[j].record;
    if (r.status == static_cast<int32_t>(StageStatus::None) && r.hints.find('1') == std::string::npos) {
      ++dropped;
      continue;
    }
    _keptRecords.push_back(saved[j].record);
  }
  if (fresh || !_keptRecords.empty() || dropped || saved.size() != cases.size())
    Log::Info("GameManager: " + std::to_string(saved.size()) + " saved progress record(s) matched by stageId to " +
              std::to_string(cases.size()) + " case(s): " + std::to_string(cases.size() - fresh) + " kept, " +
              std::to_string(fresh) + " new, " + std::to_string(_keptRecords.size()) +
              " kept for cases not in the content, " + std::to_string(dropped) + " empty dropped");

  // The continue point names a case by its index in the saved order: it follows its case.
  auto moved = indexOfSavedKey.find(LastCompletedLevel);
  if (moved != indexOfSavedKey.end() && moved->second != LastCompletedLevel) {
    Log::Info("GameManager: the continue point's case moved from index " + std::to_string(LastCompletedLevel) +
              " to " + std::to_string(moved->second));
    LastCompletedLevel = moved->second;
  }
  ClampContinuePoint();
}

void GameManager::ClampContinuePoint() {
  const std::vector<Data>& cases = Cases();
  if (cases.empty()) return;
  const int32_t last = static_cast<int32_t>(cases.size()) - 1;
  if (LastCompletedLevel < 0 || LastCompletedLevel > last) {
    const int32_t bounded = LastCompletedLevel < 0 ? 0 : last;
    Log::Warning("GameManager: the saved continue point, case " + std::to_string(LastCompletedLevel) +
                 ", is not in the content's " + std::to_string(cases.size()) + " cases; continuing at case " +
                 std::to_string(bounded));
    LastCompletedLevel = bounded;
    LastCompletedSection = 0;
  }
  const int32_t sections = static_cast<int32_t>(cases[static_cast<size_t>(LastCompletedLevel)].Section.size());
  // Equal to the section count is the frontier after the case's last section; below 0 or
  // beyond it names no section (a damaged file): the case starts from its first section.
  if (LastCompletedSection < 0 || LastCompletedSection > sections) {
    const int32_t bounded = 0;
    Log::Warning("GameManager: the saved continue point, section " + std::to_string(LastCompletedSection) +
                 " of case " + std::to_string(LastCompletedLevel) + ", is not in the case's " +
                 std::to_string(sections) + " sections; continuing at section " + std::to_string(bounded));
    LastCompletedSection = bounded;
  }
}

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
  // The game writes one record per case: an empty list is a damaged entry, not a player
  // without progress, and must not win over a backup that has the records.
  if (list->empty()) return broken("\"level_save_data\" holds no record");
  std::set<int32_t> numbers;
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& r = (*list)[i];
    const std::string at = "level_save_data[" + std::to_string(i) + "]";
    if (!r.is_object()) return broken(at + " is not an object");
    std::optional<int32_t> number = Int32Of(r, "level_number");
    std::optional<int32_t> status = Int32Of(r, "status");
    if (!number || !numbers.insert(*number).second) return broken(at + ".level_number is missing, out of range or repeated");
    if (!Int32Of(r, "stage_id")) return broken(at + ".stage_id is not a whole number");
    if (!status || *status < static_cast<int32_t>(StageStatus::Open) || *status > static_cast<int32_t>(StageStatus::None))
      return broken(at + ".status is not a known case state");
    if (!r.contains("hint") || !r["hint"].is_string()) return broken(at + ".hint is not a string");
  }
  return true;
}

void GameManager::CreateLevelSaveData() {
  int32_t index = 0;
  for (const Data& d : Cases()) {
    auto r = NewRecord();
    r->stageId = d.StageId;
    r->status = static_cast<int32_t>(d.StageId == 1 ? StageStatus::Open : StageStatus::Lock);
    // Keyed by the case's index, which is what every reader looks it up by (for cases
    // numbered 1 to n in order that is StageId - 1).
    levelSaveDatas.Set(index++, r);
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

  SaveManager::RequestWrite();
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

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SingletonComponent.h"
#include "game/core/ISaveable.h"
#include "game/core/LevelSaveData.h"
#include "game/core/LevelSaveMap.h"

// The central manager: brings the other managers up in a fixed order, runs the named
// per-frame tasks, waits for the stage content before declaring the game ready, checks
// connectivity, forwards analytics events, and holds the play state and the player's
// progress. One instance on the "GameManager" object of the scene.
class GameManager : public SingletonComponent<GameManager>, public ISaveable {
 public:
  GameManager();

  // ---- start-up, frame tick, readiness and services ----
  std::map<std::string, std::function<void()>> _updateTask;
  int32_t getRemoteCount = 0;
  int32_t debugCount = 0;
  bool isDebugMode = true;
  bool isVivration = true;
  bool useTutorial = false;
  bool isPlaying = false;
  std::string QandAData;  // the questionnaire text asset

  void CheckSaveData();
  void GetRemoteData();
  void ShowOffLinePopup();
  void ShowNetworkPopup();
  void CheckNetwork();
  void CheckNetworkState();
  void SendAnalyticsEvent(const std::string& name);
  void SetDebugMode();

  // ---- advertising (GameManagerAds.cpp) ----
  // Turns the banner back on: MaxAdManager.ShownBanner true, then its ShowBanner.
  void ShowBanner();
  // Draws a rectangle slot, 0 to 5, by the normal or the trap weights of the status block.
  int checkRectangleAdPercent(bool trapFlag);
  // The draw for one b in 1..100 over the weights of slots 0 to 5 (sums in 64 bits,
  // bounds inclusive, a later slot overriding, slot 0 the fallback).
  static int RectangleSlotFor(const int64_t (&weights)[6], int b);
  // Hides the five normal slots in slot order, then the second network's rectangle.
  void HideRectangle();
  // Hides the five trap slots in slot order, then the second network's rectangle.
  void HideTrapRectangle();
  // The layout size of a rectangle, measured through its parents' anchors.
  static Vector2 GetRectSize(const RectTransform& rect);

  // ---- play state and progress ----
  LevelSaveMap levelSaveDatas;
  std::vector<std::shared_ptr<LevelSaveData>> levelSaveDataList;

  int32_t SelectStageNumber = 0;
  std::string SelectStageName;  // empty until the records are loaded or created
  int32_t CurrentSection = 0;
  int32_t LastCompletedLevel = 0;
  int32_t LastCompletedSection = 0;
  bool IsBGM = true;
  int32_t Class = 0;
  int32_t KeyCount = 0;
  int32_t NumCoins = 0;
  int32_t HintCount = 0;
  int32_t ReviewCount = 0;
  bool IsReviewDone = false;
  bool IsTutorialPlayed = false;
  bool Tutorial = false;
  bool IsFirstOpen = false;
  bool IsRetry = false;
  bool IsNext = false;
  bool LoadDone = false;
  int32_t RewardStatus = 0;
  int32_t InterstitialCount = 0;
  int32_t TrapCount = 0;
  int32_t QATrapCount = 0;
  int32_t Click1st = 0;
  int32_t Click2nd = 0;
  int32_t CurrentRectangle = 0;
  int32_t CurrentTrapRectangle = 0;
  int32_t ChoiseCount = 0;
  std::string SelectCaseType;
  int32_t LockCountCaseBackground = 0;
  int32_t LockCountSiteCondition = 0;
  int32_t LockCounSupect = 0;
  int32_t LockCountSpecial = 0;
  int32_t IsReview = 0;
  std::shared_ptr<LevelSaveData> ActiveLevelSaveData;

  // Loads the progress records or creates them; defined with the progress rules. Runs
  // once per run: a later call (two readiness checks can overlap) keeps the records.
  void LoadOrCreateProgress();

  // ---- progress records (GameManagerProgress.cpp) ----
  std::string SaveId() const override { return "game_manager"; }
  // Copies KeyCount into NumCoins and builds the entry; writes nothing.
  SaveDictionary Save() override;
  // Reads the saved entry into the properties and the records, matched to the cases by
  // stageId (new cases get new records, records of absent cases are kept for the file);
  // false when nothing was saved.
  bool LoadSave();
  // Until the progress has been loaded or created in this run there is nothing to save:
  // the save store keeps the entry it read.
  bool HasEntryToSave() const override { return _progressReady; }
  // Whether a stored entry has every member Save() writes, of its kind, with records whose
  // states are known and whose level numbers are distinct 32-bit numbers.
  bool IsWholeEntry(const nlohmann::json& entry, std::string& why) const override;
  void CreateLevelSaveData();
  // The record under that case index; made (state None, not listed) when there is none.
  std::shared_ptr<LevelSaveData> GetLevelSaveData(int32_t currentLevel);
  std::shared_ptr<LevelSaveData> GetPlayData();
  // Marks the case cleared and opens the next one (only within the first 30 cases);
  // true when the continue point moved on.
  bool LevelCompleted(int32_t levelNumber);
  int GetAllStageCount();
  int GetAllStageClearCount();
  int GetAllSectionClearCount();
  // A name-to-number map as a list of {"key": name, "value": number}, and back.
  static SaveValue::List SaveValues(const std::map<std::string, int32_t>& dic);
  static std::map<std::string, int32_t> LoadValues(const nlohmann::json& entryJsons);

 protected:
  void Start() override;
  void Update() override;

 private:
  struct SavedRecord {
    int32_t key;  // the saved level number (the case's index when it was saved)
    std::shared_ptr<LevelSaveData> record;
  };
  // Selection and continue point back to the first section of the first case.
  void ResetSelection();
  // Saved counters outside 0 to 10^9 read as the nearest bound (logged).
  void BoundCounters();
  // One record per case of the content, the saved one of its stageId where there is one;
  // the saved records of other stageIds are kept for the next write.
  void MergeRecords(const std::vector<SavedRecord>& saved);
  // A continue point outside the content moves to its last case (logged).
  void ClampContinuePoint();
  // Saved records whose stageId no case of this content has, written back after the others.
  std::vector<std::shared_ptr<LevelSaveData>> _keptRecords;
  bool _progressReady = false;
};

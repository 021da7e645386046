/*
 * Start-up runs once through Start, then turns into polling: CheckSaveData reschedules itself
 * until RemoteDataManager reports the content as done, and only then sets up ad slots, loads or
 * creates the progress records and raises LoadDone. When the content stays away, polling ends with
 * the offline dialog, and GetRemoteData is the way back in. Update meanwhile runs the tasks that
 * Start registered, whether or not the content has arrived.
 */
#include "game/core/GameManager.h"

#include "engine/platform/Analytics.h"
#include "engine/platform/Reachability.h"
#include "engine/scene/Time.h"
#include "game/ads/KZADCodeManager.h"
#include "game/ads/RectangleManagers.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/SaveManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/ModelManager.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

GameManager::GameManager() = default;

// The resets have to come before CheckSaveData: with the content already done, that call loads the
// saved progress before it returns, and a later reset would wipe the loaded values.
void GameManager::Start() {
  LoadDone = false;
  TrapCount = 0;
  Click1st = 0;
  Click2nd = 0;
  HintCount = 0;
  InterstitialCount = 0;
  IsBGM = true;
  Class = 0;
  // Holds only until progress is in place; loading and creating both overwrite KeyCount with
  // NumCoins.
  KeyCount = 10;
  LockCountCaseBackground = 4;
  LockCountSiteCondition = 4;
  LockCounSupect = 4;
  LockCountSpecial = 4;

  if (auto* m = ModelManager::Instance()) m->Initialize();
  if (auto* m = UIManager::Instance()) m->Initialize();
  if (auto* m = LayerManager::Instance()) m->Initialize();
  if (auto* m = ParticleManager::Instance()) m->Initialize();

  // Each task keeps the raw pointer found here, so the manager must live as long as its entry in
  // the map.
  if (auto* m = ModelManager::Instance()) _updateTask["ModelManager"] = [m] { m->UpdateTask(); };
  if (auto* m = ParticleManager::Instance()) _updateTask["ParticleManager"] = [m] { m->UpdateTask(); };

  // Registered ahead of CheckSaveData, which may reach the save store within this same call.
  if (auto* store = SaveManager::Instance()) store->Register(this);
  Analytics::InitializeGameAnalytics();

  levelSaveDatas.Clear();
  levelSaveDataList.clear();

  CheckSaveData();
  if (auto* k = KZADCodeManager::Instance()) k->LoadKZAD();
  SendAnalyticsEvent(Analytics::AppOpenEvent);
  SendAnalyticsEvent("Top");
  Time::targetFrameRate = 60;
}

void GameManager::Update() {
  if (_updateTask.empty()) return;
  // std::map iterates in ascending key order. A throwing task leaves this frame's
  // iteration; the engine logs it and the next frame runs every task again.
  for (auto& [key, task] : _updateTask) task();
}

void GameManager::CheckSaveData() {
  if (!RemoteDataManager::done) {
    ++getRemoteCount;
    // Counts 1 to 5 each wait another second and the sixth failed check gives up, so after Start
    // the dialog comes about five seconds after the first check.
    if (getRemoteCount < 6) {
      Invoke("CheckSaveData", 1.0f, [this] { CheckSaveData(); });
      return;
    }
    // Back to zero so that a retry through GetRemoteData gets its full six checks again.
    getRemoteCount = 0;
    Invoke("ShowOffLinePopup", 0.001f, [this] { ShowOffLinePopup(); });
    return;
  }

  const Status* status = RemoteDataManager::Instance() ? RemoteDataManager::Instance()->GetStatus() : nullptr;
  if (!status) {
    // The document was accepted without the platform block: no slot is set up.
    Log::Error("GameManager: the content has no \"status_android\" block; no ad slot is set up");
  } else {
    const int64_t ratio[5] = {status->AdmobRatio1, status->AdmobRatio2, status->AdmobRatio3, status->AdmobRatio4,
                              status->AdmobRatio5};
    const int64_t trap[5] = {status->TrapAdmobRatio1, status->TrapAdmobRatio2, status->TrapAdmobRatio3,
                             status->TrapAdmobRatio4, status->TrapAdmobRatio5};
    using SetupFn = void (*)();
    // The managers are unrelated types, so captureless lambdas reduced to plain function pointers
    // let one loop drive them. Index k must mean the same slot in all four arrays.
    const SetupFn slots[5] = {
        [] { if (auto* m = RectangleManager::Instance()) m->Setup(); },
        [] { if (auto* m = RectangleManager2nd::Instance()) m->Setup(); },
        [] { if (auto* m = RectangleManager3rd::Instance()) m->Setup(); },
        [] { if (auto* m = RectangleManager4th::Instance()) m->Setup(); },
        [] { if (auto* m = RectangleManager5th::Instance()) m->Setup(); },
    };
    const SetupFn traps[5] = {
        [] { if (auto* m = TrapRectangleManager::Instance()) m->Setup(); },
        [] { if (auto* m = TrapRectangleManager2nd::Instance()) m->Setup(); },
        [] { if (auto* m = TrapRectangleManager3rd::Instance()) m->Setup(); },
        [] { if (auto* m = TrapRectangleManager4th::Instance()) m->Setup(); },
        [] { if (auto* m = TrapRectangleManager5th::Instance()) m->Setup(); },
    };
    // One positive weight is enough to set up both rectangles of a slot: ratio 0 with trap 30
    // prepares the normal one too. A slot with both weights at zero or below is left alone.
    for (int k = 0; k < 5; ++k)
      if (ratio[k] > 0 || trap[k] > 0) {
        slots[k]();
        traps[k]();
      }
    if (status->AdgRatio > 0 || status->TrapAdgRatio > 0)
      if (auto* m = AdgRectangleManager::Instance()) m->SetupADG();
  }

  // Reached without a status block as well, so missing ad settings don't block play. LoadDone
  // follows last, so whoever sees it true finds the records in place.
  LoadOrCreateProgress();
  LoadDone = true;
  Log::Info("### GameManager: ready (content accepted, progress loaded)");
}

void GameManager::GetRemoteData() {
  if (auto* r = RemoteDataManager::Instance()) r->RetryDownload();
  // The first check waits a second to give the new download time. If an earlier chain of checks is
  // still running, both share getRemoteCount and use it up faster.
  Invoke("CheckSaveData", 1.0f, [this] { CheckSaveData(); });
}

void GameManager::ShowOffLinePopup() {
  if (auto* ui = UIManager::Instance()) {
    ui->DialogDispTime = 0.1f;
    ui->ShowNoAniDialog("OffLineDialog");
  }
}

void GameManager::ShowNetworkPopup() {
  if (auto* ui = UIManager::Instance()) {
    ui->DialogDispTime = 0.01f;
    ui->ShowNoAniDialog("NetworkDialog");
  }
}

void GameManager::CheckNetwork() { Invoke("CheckNetworkState", 0.1f, [this] { CheckNetworkState(); }); }

void GameManager::CheckNetworkState() {
  if (!Reachability::IsReachable()) {
    Log::Info("### Network: not reachable");
    ShowNetworkPopup();
  } else {
    Log::Info("### Network: reachable");
  }
}

void GameManager::SendAnalyticsEvent(const std::string& name) { Analytics::LogEvent(name); }

void GameManager::SetDebugMode() {
  ++debugCount;
  Log::Info("debugCount=" + std::to_string(debugCount));
  // The first 30 calls only count; the 31st opens the cases and restarts the count.
  if (debugCount < 31) return;
  debugCount = 0;
  size_t n = RemoteDataManager::Instance() ? RemoteDataManager::Instance()->FirstBlockCaseCount() : 0;
  for (size_t i = 1; i <= n; ++i) {
    int32_t key = static_cast<int32_t>(i - 1);
    // Cases of the first block beyond the case list in use have no record: nothing to open.
    auto record = levelSaveDatas.Get(key);
    if (!record) continue;
    // Set whatever the state was, so a cleared case goes back to Open too.
    record->status = static_cast<int32_t>(StageStatus::Open);
    levelSaveDatas.Set(key, record);
  }
  SaveManager::RequestWrite();
  if (auto* s = SoundManager::Instance()) s->Play("btn_click");
}

/*
 * Puts the game's process-wide state back to a known start, boots an App with silent audio and
 * recorded shares, and joins a headless UI, a probe and the automation driver to it. The UI and
 * the commands are in place before the scene is built. Because that state is static, two harnesses
 * alive at once would share it.
 */
#include "tests/support/GameHarness.h"

#include <chrono>
#include <thread>

#include "engine/ads/AdServices.h"
#include "engine/ads/SandboxSettings.h"
#include "engine/automation/UiCommands.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/ShareSheet.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdSlotSetUpLog.h"
#include "game/ads/AdgRectangleManager.h"
#include "game/app/GameAutomation.h"
#include "game/app/GameScene.h"
#include "game/content/RemoteDataManager.h"
#include "game/net/NetworkManager.h"
#include "tests/support/HeadlessUi.h"

GameHarness::GameHarness(const std::string& contentUrl, const std::string& dataDir, int width, int height) {
  if (dataDir.empty()) {
    _ownDir = std::make_unique<TempDir>();
    _dataDir = _ownDir->path();
  } else {
    _dataDir = dataDir;
  }
  RemoteDataManager::ResetStatics();
  Reachability::SetOverride(true);
  ShareSheet::Reset();
  NetworkManager::getInstance()->Reset();
  AdSlotSetUpLog().clear();
  AdServices::Reset();
  SandboxSettings::Reset();
  AdgRectangleManager::adg_init_flag = false;
  Analytics::TakeRecent();
  Attribution::TakeRecent();
  AppConfig config;
  config.assetsFolder = AssetsDir();
  config.dataFolder = _dataDir;
  config.contentUrl = contentUrl;
  config.audio = AppConfig::AudioMode::Silent;
  config.recordOpenedUrls = true;
  config.recordShares = true;
  // Holds for one harness only: the address is cleared once used, and the next harness falls back
  // to the closed port.
  config.adUrl = nextAdUrl.empty() ? NO_AD_SERVER : nextAdUrl;
  nextAdUrl.clear();
  _app = std::make_unique<App>(config);
  _ui = AttachHeadlessUi(_app->scene(), width, height);
  _probe = std::make_unique<UiProbe>(*_ui->input());
  _driver = std::make_unique<AutomationDriver>(*_app);
  RegisterGameAutomation(*_driver);
  RegisterUiCommands(*_driver, *_ui);
  if (!BuildGameScene(*_app)) throw std::runtime_error("the game scene did not load");
}

GameHarness::~GameHarness() {
  // Left to themselves, the members would be destroyed in reverse order, the UI before the app
  // whose scene it is attached to. These resets let the app go first.
  _driver.reset();
  _app.reset();
  _ui.reset();
  RemoteDataManager::urlOverride.clear();
  AdManager::urlOverride.clear();
  Reachability::SetOverride(std::nullopt);
}

// With the default 3000 frames the sleeps give a transfer at least 6 s of real time, while the
// virtual clock moves 50 s.
bool GameHarness::FramesUntilContent(int maxFrames) {
  for (int i = 0; i < maxFrames && !RemoteDataManager::done; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Frames(1);
  }
  return RemoteDataManager::done;
}

std::string GameHarness::AssetsDir() { return std::string(ZK_SOURCE_DIR) + "/assets"; }

// Tests edit this as plain text, so key order and the lack of spaces matter: DeviceServices
// searches for the last empty share_link.
std::string GameHarness::MinimalDocument() {
  return R"({"prologue":"","data_android":[{"stageId":1,"stageName":"","illustSub":"","illust":"","section":[{"sectionId":1,"sectionName":"","question":"","question_image":"","answer":"","hint":"","answer_x":120,"answer_y":400,"answer_w":80,"answer_h":60,"answer_image":"","correct":""}]}],"status":{"review_count":5,"hint_review":0,"share_link":"","cpe_stage_id":0},"status_android":{"isReview":0,"trap_count":3,"trap_time":1.5,"interstitial_count":2,"qa_trap_count":2,"question_num":3,"trap_on":1,"rectangle_on":1,"admob_ratio":100,"trap_admob_ratio":100,"share_link":""}})";
}

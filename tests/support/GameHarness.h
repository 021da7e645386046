#pragma once
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/UiSystem.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/UiProbe.h"
#include "tests/support/TempDir.h"
#include <nlohmann/json.hpp>

// Boots the real game scene in-process on the virtual clock, with the repository's
// assets, a fresh data directory and the given content URL, driven through the same
// automation driver as --automation.
class GameHarness {
 public:
  explicit GameHarness(const std::string& contentUrl, const std::string& dataDir = "", int width = 750,
                       int height = 1334);
  ~GameHarness();

  nlohmann::json Do(const nlohmann::json& command) { return _driver->Execute(command); }
  nlohmann::json State() { return Do({{"cmd", "state"}}); }
  void Advance(double seconds) { Do({{"cmd", "advance"}, {"seconds", seconds}}); }
  void Frames(int n) { Do({{"cmd", "advance"}, {"frames", n}}); }
  // Runs frames, letting a little real time pass between them, until the content
  // document has been accepted (real transfers need real time); false when it never is.
  bool FramesUntilContent(int maxFrames = 3000);
  App& app() { return *_app; }
  UiSystem& ui() { return *_ui; }
  UiProbe& probe() { return *_probe; }
  const std::string& dataDir() const { return _dataDir; }

  // The in-house ad server the next harness asks; when none is set, a closed local port,
  // so that a content server a developer runs for local play never shows its ad in a test.
  static inline std::string nextAdUrl;
  static constexpr const char* NO_AD_SERVER = "http://127.0.0.1:1/house";

  static std::string AssetsDir();
  static std::string MinimalDocument();

 private:
  std::unique_ptr<TempDir> _ownDir;
  std::string _dataDir;
  std::unique_ptr<App> _app;
  std::unique_ptr<UiSystem> _ui;
  std::unique_ptr<UiProbe> _probe;
  std::unique_ptr<AutomationDriver> _driver;
};

/*
 * Parses the command line, applies the folder and URL settings, builds the scene and runs it
 * either under the automation driver or on real time. The settings come first because the
 * analytics log path and the scene are set up from them.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/App.h"
#include "automation/AutomationDriver.h"
#include "content/RemoteDataManager.h"
#include "core/GameScene.h"
#include "core/Log.h"
#include "net/HttpClient.h"
#include "platform/Analytics.h"
#include "platform/DataDirectory.h"
#include "resources/TextAssets.h"

namespace {
// std::signal takes a plain function without a context argument, so the handler reaches the app
// through this pointer.
App* g_app = nullptr;
void OnSignal(int) {
  if (g_app) g_app->RequestQuit();
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Zuiketsu: a mystery quiz game"};
  bool automation = false;
  bool headless = false;
  std::string contentUrl, dataDir, assets = "assets";
  cli.add_flag("--automation", automation, "Run without a window on the virtual clock, driven by JSON lines on stdin");
  cli.add_flag("--headless", headless, "Run on real time without a window");
  cli.add_option("--content-url", contentUrl, "URL of the stage content document (http, https or file)");
  cli.add_option("--data-dir", dataDir, "Folder for the save file, preferences and logs");
  cli.add_option("--assets", assets, "Folder of the built-in resources");
  // The macro returns from main itself on --help or a bad option, before anything is set up.
  CLI11_PARSE(cli, argc, argv);

  TextAssets::SetRoot(assets);
  // Has to precede the DataDirectory::Path() call below, or the log would go to the default
  // folder.
  if (!dataDir.empty()) DataDirectory::SetOverride(dataDir);
  RemoteDataManager::urlOverride = contentUrl;
  Analytics::SetLogFile(DataDirectory::Path() + "/analytics.log");

  App app;
  g_app = &app;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  HttpClient::Instance().Attach(app.scene());
  BuildGameScene(app.scene());

  if (automation) {
    AutomationDriver driver(app);
    RegisterGameAutomation(driver);
    return driver.Run(std::cin, std::cout);
  }
  // The flag only silences this warning; the run is the same with or without it.
  if (!headless) Log::Warning("No window yet in this build: running headless on real time (Ctrl+C quits)");
  app.RunRealTime(false);
  app.Teardown();
  return 0;
}

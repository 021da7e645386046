#include <csignal>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>
#include <SDL_image.h>

#include "engine/app/App.h"
#include "engine/app/UiSystem.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/UiCommands.h"
#include "engine/core/Log.h"
#include "engine/platform/ControllerRumble.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/ProgramFolders.h"
#include "engine/render/RenderTarget.h"
#include "game/app/CaseTryout.h"
#include "game/app/GameAutomation.h"
#include "game/app/GameScene.h"

namespace {
App* g_app = nullptr;
volatile std::sig_atomic_t g_signalled = 0;
// The first SIGINT or SIGTERM asks for an orderly end (the save is written at teardown);
// a second one ends the process at once, in case the game is stuck where the first
// request is never looked at.
void OnSignal(int sig) {
  if (g_signalled) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  g_signalled = 1;
  if (g_app) g_app->RequestQuit();
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Zuiketsu: a mystery quiz game"};
  bool automation = false;
  bool headless = false;
  std::string contentUrl, adUrl, dataDir, assets = ProgramFolders::Find("assets");
  int width = 450, height = 800;
  int tryCase = 0, trySection = 1;
  bool watch = false;
  std::string shots;
  cli.add_flag("--automation", automation, "Run without a window on the virtual clock, driven by JSON lines on stdin");
  cli.add_flag("--headless", headless, "Run on real time without a window");
  cli.add_option("--content-url", contentUrl,
                 "URL of the stage content document (http, https or file); without it the settings record's, "
                 "or the bundled sample cases when that is empty");
  cli.add_option("--ad-url", adUrl, "URL of the in-house ad server's query (http or https)");
  cli.add_option("--data-dir", dataDir, "Folder for the save file, preferences and logs");
  cli.add_option("--assets", assets, "Folder of the built-in resources")->capture_default_str();
  cli.add_option("--width", width, "Window width in pixels")->check(CLI::Range(UiSystem::MIN_SIDE, UiSystem::MAX_SIDE));
  cli.add_option("--height", height, "Window height in pixels")->check(CLI::Range(UiSystem::MIN_SIDE, UiSystem::MAX_SIDE));
  cli.add_option("--try-case", tryCase, "A writer's tryout (scripts/try-case): open case N and enter it once ready")
      ->check(CLI::PositiveNumber);
  cli.add_option("--try-section", trySection, "With --try-case: the section to enter (1 for the first)")
      ->check(CLI::PositiveNumber);
  cli.add_flag("--watch", watch, "With --try-case: reload the document and the case's pictures when their files change");
  cli.add_option("--shots", shots, "With --try-case: folder for the screenshots taken after entering");
  CLI11_PARSE(cli, argc, argv);

  Log::Info("Built-in resources: " + assets);
  if (std::error_code ec; !std::filesystem::is_directory(assets, ec))
    Log::Error("The built-in resources folder " + assets + " does not exist; give it with --assets");

  AppConfig config;
  config.assetsFolder = assets;
  config.dataFolder = dataDir;
  config.contentUrl = contentUrl;
  config.adUrl = adUrl;
  if (automation) {
    // Automation runs on the virtual clock: sounds must end on it too, not on a sound card.
    config.audio = AppConfig::AudioMode::Silent;
    // Nor may a scripted run open pages in the desktop's browser: links are recorded.
    config.recordOpenedUrls = true;
    // Nor the desktop's clipboard: shares are recorded.
    config.recordShares = true;
  }
  // A window run asks yes/no questions through the desktop's message box.
  App app(config);
  g_app = &app;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  UiSystem::Options uiOptions;
  uiOptions.width = width;
  uiOptions.height = height;
  uiOptions.offscreen = automation || headless;
  UiSystem ui(uiOptions);
  if (!uiOptions.offscreen && ui.target().offscreen()) {
    Log::Error("no window could be opened; start the game from a desktop session, or with --headless to run without one");
    return 1;
  }
  ui.Attach(app.scene());
  app.AddEventHandler([&ui](const SDL_Event& e) { ui.HandleSdlEvent(e); });
  if (!uiOptions.offscreen)
    app.AddAfterFrame([&ui, &app] {
      if (ui.Render()) app.NoteDrawn();
    });
  // A window run rumbles a connected game controller for the play screen's impacts;
  // scripted and headless runs only count them.
  if (!uiOptions.offscreen) Haptics::SetDevice(std::make_unique<ControllerRumble>());
  if (!BuildGameScene(app)) return 1;
  if (tryCase > 0) {
    CaseTryout::Options o;
    o.caseIndex = tryCase - 1;
    o.sectionIndex = trySection - 1;
    o.watch = watch;
    if (contentUrl.rfind("file://", 0) == 0) o.documentFile = contentUrl.substr(7);
    o.shotsDir = shots;
    o.screenshot = [&ui](const std::string& file) {
      SDL_Surface* s = ui.target().ReadPixels();
      bool ok = s && IMG_SavePNG(s, file.c_str()) == 0;
      if (s) SDL_FreeSurface(s);
      return ok;
    };
    if (!shots.empty()) std::filesystem::create_directories(shots);
    app.scene().root().AddComponent<CaseTryout>()->Configure(std::move(o));
  }

  if (automation) {
    AutomationDriver driver(app);
    RegisterGameAutomation(driver);
    RegisterUiCommands(driver, ui);
    return driver.Run(std::cin, std::cout);
  }
  app.RunRealTime(!headless);
  app.Teardown();
  Haptics::SetDevice(nullptr);  // closes the controller while SDL is still up
  return 0;
}

// The game in a web page: the same scene, screens and services as the desktop program, with
// the browser's back ends (fetch for HTTP, the page's IndexedDB for the data folder, the
// packaged font). The page (web/index.html, web/shell.js) mounts the data folder and loads
// the package before this runs; frames follow the browser's animation frames. With
// "automation" in the page's query the game runs on the virtual clock instead, and the page
// drives it through Module.zkCommand (one JSON command in, one JSON answer out) exactly as
// the desktop's --automation reads lines.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/UiSystem.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/UiCommands.h"
#include "engine/core/Log.h"
#include "engine/platform/BrowserStorageFileOps.h"
#include "engine/platform/SafeFile.h"
#include "game/app/GameAutomation.h"
#include "game/app/GameScene.h"

extern "C" void zk_link_audio_support();

namespace {
// Where the page mounts the database-backed folder, and where the package puts the assets.
constexpr const char* kDataFolder = "/save";
constexpr const char* kAssetsFolder = "/assets";

EM_JS(int, zk_page_flag, (const char* name), {
  return new URLSearchParams(location.search).has(UTF8ToString(name)) ? 1 : 0;
});
EM_JS(char*, zk_page_origin, (), {
  var s = location.origin;
  var n = lengthBytesUTF8(s) + 1;
  var p = _malloc(n);
  stringToUTF8(s, p, n);
  return p;
});
// The canvas's size in CSS pixels times the screen's density: the game draws one pixel per
// device pixel, so text and pictures stay sharp on high-density screens.
EM_JS(double, zk_viewport_side, (int height), {
  var dpr = window.devicePixelRatio || 1;
  var canvas = Module.canvas;
  var r = canvas.getBoundingClientRect();
  var css = height ? (r.height || window.innerHeight) : (r.width || window.innerWidth);
  return Math.round(css * dpr);
});
EM_JS(void, zk_page_ready, (int automation), {
  if (typeof Module.zkReady === 'function') Module.zkReady(automation);
});

struct WebGame {
  std::unique_ptr<App> app;
  std::unique_ptr<UiSystem> ui;
  std::unique_ptr<AutomationDriver> driver;
  bool automation = false;
  std::string answer;  // the last answer handed to the page
};
WebGame* g_game = nullptr;

int Side(int height) {
  int side = static_cast<int>(zk_viewport_side(height));
  return std::clamp(side, UiSystem::MIN_SIDE, UiSystem::MAX_SIDE);
}

void FitToViewport() {
  if (!g_game) return;
  int w = Side(0), h = Side(1);
  if (w == g_game->ui->width() && h == g_game->ui->height()) return;
  g_game->ui->Resize(w, h);
  // A new canvas size clears the canvas: it is drawn again at once, not on the next frame
  // (which on the virtual clock comes only with the next command).
  g_game->ui->Render(true);
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
  FitToViewport();
  return EM_FALSE;
}

// A hidden page gets no more animation frames, and a closed tab none at all: the pause step
// (which writes the save) runs in a frame of its own at once, and the save goes to the
// database while the page still runs.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  if (!g_game || g_game->automation) return EM_FALSE;
  if (e->hidden) {
    g_game->app->Background();
    g_game->app->Frame(0);
  } else {
    g_game->app->Foreground();
  }
  return EM_FALSE;
}

void Step() {
  if (!g_game || g_game->automation) return;
  g_game->app->RealTimeStep(true);
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* zk_command(const char* line) {
  if (!g_game) return R"({"ok":false,"error":"the game has not started"})";
  g_game->answer = g_game->driver->ExecuteLine(line ? line : "");
  return g_game->answer.c_str();
}

int main() {
  zk_link_audio_support();
  static WebGame game;
  game.automation = zk_page_flag("automation");
  char* origin = zk_page_origin();
  std::string base = origin;
  free(origin);

  static BrowserStorageFileOps storage;
  SafeFile::SetFileOps(&storage);

  AppConfig config;
  config.assetsFolder = kAssetsFolder;
  config.dataFolder = kDataFolder;
  // The content and the in-house ad come from the origin that served the page.
  config.contentUrl = base + "/stages.json";
  config.adUrl = base + "/house";
  if (game.automation) {
    config.audio = AppConfig::AudioMode::Silent;
    config.recordOpenedUrls = true;
    config.recordShares = true;
  }
  game.app = std::make_unique<App>(config);

  UiSystem::Options options;
  options.width = Side(0);
  options.height = Side(1);
  // The page, not SDL, follows the browser's size (FitToViewport), in device pixels.
  options.resizable = false;
  game.ui = std::make_unique<UiSystem>(options);
  game.ui->Attach(game.app->scene());
  UiSystem* ui = game.ui.get();
  game.app->AddEventHandler([ui](const SDL_Event& e) { ui->HandleSdlEvent(e); });
  game.app->AddAfterFrame([ui] { ui->Render(); });
  if (!BuildGameScene(*game.app)) {
    Log::Error("the game scene could not be built");
    return 1;
  }
  game.driver = std::make_unique<AutomationDriver>(*game.app);
  RegisterGameAutomation(*game.driver);
  RegisterUiCommands(*game.driver, *game.ui);
  g_game = &game;

  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnResize);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
  zk_page_ready(game.automation ? 1 : 0);
  // Never returns: the game lives on in the browser's frames.
  emscripten_set_main_loop(Step, 0, 1);
  return 0;
}

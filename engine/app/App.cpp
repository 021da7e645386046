#include "engine/app/App.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/NativeDialog.h"
#include "engine/platform/UrlOpener.h"
#include "engine/resources/TextAssets.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenManager.h"

App::App() { Build(); }

App::App(AppConfig config) : _config(std::move(config)) {
  TextAssets::SetRoot(_config.assetsFolder);
  if (!_config.dataFolder.empty()) DataDirectory::SetOverride(_config.dataFolder);
  Analytics::SetLogFile(DataDirectory::Path() + "/analytics.log");
  // On the virtual clock sounds must end on it too, not on a sound card.
  if (_config.audio == AppConfig::AudioMode::Silent) Audio::UseSilent();
  if (_config.recordOpenedUrls) UrlOpener::SetRecording(true);
  if (_config.recordShares) ShareSheet::SetRecording(true);
  NativeDialog::Reset();
  Build();
}

void App::Build() {
  Time::Reset();
  _scene = std::make_unique<Scene>();
  // HTTP transfers are polled at the start of every frame; tweens step at their stage.
  HttpClient::Instance().Attach(*_scene);
  _tweens = std::make_unique<TweenManager>(*_scene);
}

App::~App() {
  Teardown();
  // The manager leaves its scene before the scene goes.
  _tweens.reset();
  _scene.reset();
}

void App::Frame(float seconds) {
  _scene->Frame(seconds);
  for (auto& step : _afterFrame) step();
}

void App::Advance(int frames) {
  for (int i = 0; i < frames && !quitRequested(); ++i) Frame(1.0f / 60.0f);
}

void App::Background() { _scene->RequestPause(true); }
void App::Foreground() { _scene->RequestPause(false); }

void App::Teardown() {
  if (_tornDown) return;
  _tornDown = true;
  _scene->Teardown();
}

void App::RunRealTime(bool pollEvents) {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  Time::wallClock = true;
  while (!quitRequested()) {
    if (pollEvents) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) _quit = true;
        if (e.type == SDL_APP_WILLENTERBACKGROUND) Background();
        if (e.type == SDL_APP_DIDENTERFOREGROUND) Foreground();
        if (e.type == SDL_WINDOWEVENT) {
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Background();
          if (e.window.event == SDL_WINDOWEVENT_RESTORED) Foreground();
        }
        for (auto& h : _eventHandlers) h(e);
      }
      if (quitRequested()) break;
    }
    auto now = clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    Frame(dt);
    int fps = Time::targetFrameRate > 0 ? Time::targetFrameRate : 60;
    auto next = now + std::chrono::microseconds(1000000 / fps);
    std::this_thread::sleep_until(next);
  }
}

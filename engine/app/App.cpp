#include "engine/app/App.h"

#include <SDL.h>

#include <algorithm>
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
  ++_undrawnFrames;
  Audio::Poll();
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
  // Set before the scene's teardown, so a call made from within it returns at once.
  _tornDown = true;
  _scene->Teardown();
}

namespace {
// Frames that drew nothing before the loop starts to wait: half a second at 60 per second.
constexpr int kStillFrames = 30;
// The longest wait: the loop still looks round once a second when nothing is due.
constexpr double kLongestWait = 1.0;
}  // namespace

double App::IdleWait() const {
  if (_undrawnFrames < kStillFrames) return 0;
  // Work that moves on every frame without necessarily drawing: transfers and tweens.
  if (HttpClient::Instance().inFlight() > 0 || _tweens->ActiveCount() > 0) return 0;
  double untilDue = _scene->NextWake() - Time::time;
  if (Time::timeScale > 0) untilDue /= Time::timeScale;
  return std::clamp(untilDue, 0.0, kLongestWait);
}

void App::RunRealTime(bool pollEvents) {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  Time::wallClock = true;
  while (!quitRequested()) {
    // A still screen: wait for an event (left in the queue) or for the next thing due.
    if (double wait = pollEvents ? IdleWait() : 0; wait > 0) SDL_WaitEventTimeout(nullptr, int(wait * 1000));
    if (pollEvents) {
      if (PumpEvents()) _undrawnFrames = 0;
      if (quitRequested()) break;
    }
    auto now = clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    // After a wait longer than the longest frame step, game time catches up with the clock
    // in steps of that length, as long as they draw nothing (the scene's own timers and
    // per-frame work see the time that passed); a step that draws ends the catching up.
    const float step = Time::maximumDeltaTime;
    for (; pollEvents && step > 0 && dt > step && IdleWait() > 0 && !quitRequested(); dt -= step) Frame(step);
    Frame(dt);
    if (pollEvents && IdleWait() > 0) continue;  // the wait for events takes the frame's sleep
    int fps = Time::targetFrameRate > 0 ? Time::targetFrameRate : 60;
    auto next = now + std::chrono::microseconds(1000000 / fps);
    std::this_thread::sleep_until(next);
  }
}

bool App::PumpEvents() {
  bool any = false;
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
    any = true;
  }
  return any;
}

void App::RealTimeStep(bool pollEvents) {
  Time::wallClock = true;
  if (pollEvents) {
    if (PumpEvents()) _undrawnFrames = 0;
    if (quitRequested()) return;
  }
  double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  float dt = _lastStepSeconds < 0 ? 0.0f : static_cast<float>(now - _lastStepSeconds);
  _lastStepSeconds = now;
  Frame(dt);
}

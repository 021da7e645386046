#include "engine/app/App.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenManager.h"

App::App() : _scene(std::make_unique<Scene>()) {
  Time::Reset();
  // HTTP transfers are polled at the start of every frame; tweens step at their stage.
  HttpClient::Instance().Attach(*_scene);
  TweenManager::Attach(*_scene);
}

App::~App() {
  Teardown();
  _scene.reset();
}

void App::Frame(float seconds) {
  _scene->Frame(seconds);
  for (auto& step : _afterFrame) step();
}

void App::Advance(int frames) {
  for (int i = 0; i < frames && !_quit; ++i) Frame(1.0f / 60.0f);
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
  while (!_quit) {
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
      if (_quit) break;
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

#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/AppConfig.h"
#include "engine/scene/Scene.h"

union SDL_Event;

class TweenManager;

// The running game: the run's configuration, one scene, the engine systems that step it
// (the tween manager, the HTTP polling) and the loop that drives frames. In a window the
// loop follows the wall clock at the requested frame rate; in automation and tests frames
// advance only when told (the virtual clock). main and the test harness make one.
class App {
 public:
  // A bare app: the engine's services keep the settings they have (tests of the loop).
  App();
  // Applies config to the engine's services (assets, data folder, audio, links), then
  // builds the scene and its systems.
  explicit App(AppConfig config);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  const AppConfig& config() const { return _config; }
  Scene& scene() { return *_scene; }
  TweenManager& tweens() { return *_tweens; }

  // Engine systems plug in here: a step after every frame (rendering) and a handler
  // for window events (input, resize).
  void AddAfterFrame(std::function<void()> step) { _afterFrame.push_back(std::move(step)); }
  void AddEventHandler(std::function<void(const SDL_Event&)> handler) { _eventHandlers.push_back(std::move(handler)); }

  // One frame of `seconds` real time, then the after-frame steps.
  void Frame(float seconds);
  // Frames of 1/60 s on the virtual clock.
  void Advance(int frames);

  // Real-time loop until quit: polls SDL events when a video subsystem is up. With events
  // polled, a loop whose frames have drawn nothing for half a second waits for the next
  // event, the next delayed call or routine, or a second, whichever comes first, instead of
  // running 60 empty frames a second (see NoteDrawn); game time then catches up in steps.
  void RunRealTime(bool pollEvents);
  // One pass of that loop without its wait: the events, then a frame of the real time since
  // the last pass (none before the first). For hosts that call back once per frame of their
  // own (the browser's animation frames).
  void RealTimeStep(bool pollEvents);
  // Told by the window's renderer after a frame that drew (and presented) something.
  void NoteDrawn() { _undrawnFrames = 0; }
  // How long the real-time loop would wait for an event now, in seconds (0: not still).
  double IdleWait() const;
  void RequestQuit() { _quit = true; }
  bool quitRequested() const { return _quit || _scene->quitRequested(); }

  void Background();
  void Foreground();
  // Quit step, disable, destroy; once.
  void Teardown();

 private:
  void Build();
  // Dispatches the queued SDL events; true when there was any.
  bool PumpEvents();

  AppConfig _config;
  std::unique_ptr<Scene> _scene;
  std::unique_ptr<TweenManager> _tweens;
  std::vector<std::function<void()>> _afterFrame;
  std::vector<std::function<void(const SDL_Event&)>> _eventHandlers;
  bool _quit = false;
  bool _tornDown = false;
  int _undrawnFrames = 0;
  double _lastStepSeconds = -1;  // steady-clock time of the last RealTimeStep
};

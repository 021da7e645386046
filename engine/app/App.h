#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

union SDL_Event;

// The running game: one scene, the engine systems attached to it, and the loop that
// drives frames. In a window the loop follows the wall clock at the requested frame
// rate; in automation and tests frames advance only when told (the virtual clock).
class App {
 public:
  App();
  ~App();

  Scene& scene() { return *_scene; }

  // Engine systems plug in here: a step after every frame (rendering) and a handler
  // for window events (input, resize).
  void AddAfterFrame(std::function<void()> step) { _afterFrame.push_back(std::move(step)); }
  void AddEventHandler(std::function<void(const SDL_Event&)> handler) { _eventHandlers.push_back(std::move(handler)); }

  // One frame of `seconds` real time, then the after-frame steps.
  void Frame(float seconds);
  // Frames of 1/60 s on the virtual clock.
  void Advance(int frames);

  // Real-time loop until quit: polls SDL events when a video subsystem is up.
  void RunRealTime(bool pollEvents);
  void RequestQuit() { _quit = true; }
  bool quitRequested() const { return _quit; }

  void Background();
  void Foreground();
  // Quit step, disable, destroy; once.
  void Teardown();

 private:
  std::unique_ptr<Scene> _scene;
  std::vector<std::function<void()>> _afterFrame;
  std::vector<std::function<void(const SDL_Event&)>> _eventHandlers;
  bool _quit = false;
  bool _tornDown = false;
};

#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class GameObject;

// The root canvas the sandbox ads draw on: over the game's canvas, with the same
// 750x1334 reference size and letterbox, so test creatives scale with the game. Its
// component also runs the sandbox SDKs' timed work (load latency, the rewarded
// countdown, the banners' refresh) on the game clock, so that work ends with the scene. Made on first use.
class AdCanvas : public Component {
 public:
  static constexpr int SORTING_ORDER = 100;
  // Ad SDKs size their views in points; the 750-unit-wide canvas stands for a phone 375
  // points wide, so one point is two reference units.
  static constexpr float UNITS_PER_POINT = 2;

  // The ad canvas of the current scene, made when there is none; null without a scene.
  static AdCanvas* Get();
  GameObject* root() const;

  // Runs `call` after `seconds` of game time, unless `alive` has expired by then.
  void After(float seconds, std::weak_ptr<void> alive, std::function<void()> call);
  // Runs `call` once the app has spent `seconds` of game time in the foreground (frames
  // while the scene is paused do not count), unless `alive` has expired by then.
  void AfterInForeground(float seconds, std::weak_ptr<void> alive, std::function<void()> call);
  // Runs `tick` every frame until it returns false or `alive` expires.
  void EveryFrame(std::weak_ptr<void> alive, std::function<bool()> tick);

 protected:
  void Update() override;

 private:
  struct Ticker {
    std::weak_ptr<void> alive;
    std::function<bool()> tick;
  };
  std::vector<Ticker> _tickers;
};

/*
 * Finds or builds the canvas that sandbox ads draw on and runs their delayed and per-frame work.
 * One-shot delays go through Invoke, while foreground delays are tickers in the list that Update
 * walks. Callers pass a weak token, and once it has expired their callback is no longer run.
 */
#include "engine/ads/AdCanvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

AdCanvas* AdCanvas::Get() {
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  if (auto* existing = scene->FindObjectOfType<AdCanvas>(true)) return existing;
  GameObject* go = scene->CreateObject("AdCanvas");
  go->transform().sizeDelta = {750, 1334};
  go->AddComponent<CanvasScaler>()->referenceResolution = {750, 1334};
  go->AddComponent<Canvas>()->sortingOrder = SORTING_ORDER;
  return go->AddComponent<AdCanvas>();
}

GameObject* AdCanvas::root() const { return gameObject(); }

void AdCanvas::After(float seconds, std::weak_ptr<void> alive, std::function<void()> call) {
  Invoke("SandboxAd", seconds, [alive, call = std::move(call)] {
    if (!alive.expired()) call();
  });
}

void AdCanvas::AfterInForeground(float seconds, std::weak_ptr<void> alive, std::function<void()> call) {
  // Frames that find the scene paused leave the time untouched, so 2 s left stay 2 s until it
  // resumes.
  EveryFrame(alive, [this, left = seconds, call = std::move(call)]() mutable {
    Scene* s = scene();
    if (s && s->paused()) return true;
    left -= Time::deltaTime;
    if (left > 0) return true;
    call();
    return false;
  });
}

void AdCanvas::EveryFrame(std::weak_ptr<void> alive, std::function<bool()> tick) {
  _tickers.push_back({std::move(alive), std::move(tick)});
}

void AdCanvas::Update() {
  // A tick may add tickers; run those from the next frame on.
  auto tickers = std::move(_tickers);
  _tickers.clear();
  // The token is tested before the tick runs, since the tick may use what the token's owner held.
  for (auto& t : tickers)
    if (!t.alive.expired() && t.tick()) _tickers.push_back(std::move(t));
}

/*
 * Static helpers that the result screens call while opening, while showing an ad or trap, and on
 * leaving. They keep no state of their own: switches come from the content status, and counters
 * and indexes from GameManager, with a fallback wherever either is absent.
 */
#include "game/screens/ResultScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ads/MaxAdManager.h"
#include "game/ads/RectangleAds.h"
#include "game/content/NumberText.h"
#include "game/content/RemoteDataManager.h"
#include "game/content/Status.h"
#include "game/core/GameManager.h"
#include "game/ui/LayerBase.h"
#include "game/ui/SoundManager.h"

const Status& ResultScreen::CurrentStatus() {
  // The static default outlives the call, so callers can hold the reference and need no null test.
  static const Status none{};
  auto* content = RemoteDataManager::InstanceOrNull();
  const Status* s = content ? content->GetStatus() : nullptr;
  return s ? *s : none;
}

void ResultScreen::ShowRectangleOrBanner(GameObject* ad) {
  if (CurrentStatus().RectangleOn == 1) {
    RectangleAds::ShowDrawnRectangle();
    return;
  }
  if (ad) ad->SetActive(false);
  if (auto* gm = GameManager::Instance()) gm->ShowBanner();
}

// With TrapTime 2 and clicks 1500 apart, the result is 2 + 1.5 = 3.5.
float ResultScreen::TrapDelay() {
  auto* gm = GameManager::Instance();
  double clicks = gm ? static_cast<double>(gm->Click2nd - gm->Click1st) * 0.001 : 0.0;
  return CurrentStatus().TrapTime + static_cast<float>(clicks);
}

// Name "4" with CurrentSection 2 gives prefix + "5_3". Without a game manager the bare prefix is
// returned.
std::string ResultScreen::EventName(const std::string& prefix) {
  auto* gm = GameManager::Instance();
  if (!gm) return prefix;
  // SelectStageName is the case index as text; a name that is not a number falls back
  // on the index itself rather than a wrong event.
  int64_t number = gm->SelectStageNumber;
  if (auto parsed = NumberText::ToInteger(gm->SelectStageName)) number = *parsed;
  return prefix + std::to_string(number + 1) + "_" + std::to_string(gm->CurrentSection + 1);
}

void ResultScreen::PlaySound(const char* id) {
  if (auto* s = SoundManager::Instance()) s->Play(id);
}

GameObject* ResultScreen::WireButtons(LayerBase& layer, GameObject* trapBg, std::function<void()> next,
                                      std::function<void()> closeTrap) {
  GameObject* btnNext = nullptr;
  if (Scene* s = layer.scene()) btnNext = s->FindByName("btn_next", true);
  if (trapBg) trapBg->SetActive(false);
  layer.SetPointerClick("btn_next", std::move(next));
  layer.SetPointerClick("Trap/btn_close", std::move(closeTrap));
  return btnNext;
}

GameManager* ResultScreen::Open() {
  auto* gm = GameManager::Instance();
  if (!gm) return nullptr;
  gm->CheckNetwork();
  if (auto* ads = MaxAdManager::Instance()) ads->HideBanner();
  return gm;
}

void ResultScreen::DropPendingTrap(LayerBase& layer, bool& isTrap) {
  // Only a scheduled trap clears isTrap; one that has already opened keeps its flag. The string
  // must match the name the layer passed to Invoke.
  if (!layer.IsInvoking("ShowTrap")) return;
  layer.CancelInvoke("ShowTrap");
  isTrap = false;
}

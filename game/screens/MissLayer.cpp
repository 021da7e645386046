/*
 * Raises the same trap counter in GameManager as the clear screen, then schedules a trap or shows
 * an ordinary ad. Here _isTrap covers just the wait between Initialize and ShowTrap, and during
 * that wait the next button brings up an ad instead of leaving.
 */
#include "game/screens/MissLayer.h"

#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "game/ads/MaxAdManager.h"
#include "game/ads/RectangleManagers.h"
#include "game/ads/TrapSequence.h"
#include "game/content/Status.h"
#include "game/core/GameManager.h"
#include "game/screens/ResultScreen.h"
#include "game/ui/LayerManager.h"

void MissLayer::LoadLayoutFields(FieldReader& f) {
  f.Object("_trapBg", _trapBg);
  f.Object("_AD", _AD);
}

void MissLayer::Create() {
  LayerBase::Create();
  _btnNext = ResultScreen::WireButtons(*this, _trapBg, [this] { OnPointerClickBtnNext(); },
                                       [this] { OnPointerBtnTrapClose(); });
}

void MissLayer::Initialize() {
  LayerBase::Initialize();
  auto* gm = ResultScreen::Open();
  if (!gm) return;

  const Status& status = ResultScreen::CurrentStatus();
  ++gm->TrapCount;
  // With a threshold of 3, a stored count of 2 becomes 3 and the trap is due, while a count of 1
  // becomes 2 and shows the ordinary ad.
  if (gm->TrapCount >= status.TrapCount) {
    // With traps off the count is kept: every following miss screen shows no ad until a
    // clear screen resets it.
    if (status.TrapOn == 1) {
      _isTrap = true;
      gm->TrapCount = 0;
      Invoke("ShowTrap", ResultScreen::TrapDelay(), [this] { ShowTrap(); });
    }
  } else {
    ResultScreen::ShowRectangleOrBanner(_AD);
  }
  ResultScreen::PlaySound("stage_failure");
}

void MissLayer::ShowTrap() {
  TrapSequence::Show(_trapBg);
  // From here the next button leads on, whether or not the pop-up has been closed.
  _isTrap = false;
}

void MissLayer::OnPointerBtnTrapClose() {
  if (_trapBg) _trapBg->SetActive(false);
  if (auto* gm = GameManager::Instance()) {
    gm->HideTrapRectangle();
    gm->ShowBanner();
  }
}

void MissLayer::OnPointerClickBtnNext() {
  if (_isTrap) {
    // The scheduled ShowTrap is not cancelled, so the pop-up still opens at its time; another tap
    // before then comes through here again.
    if (auto* trap = TrapRectangleManager::Instance()) trap->ShowRectangle();
    if (auto* ads = MaxAdManager::Instance()) ads->HideBanner();
    return;
  }
  ResultScreen::PlaySound("btn_click");
  if (auto* layers = LayerManager::Instance()) layers->ChangeLayer("RetryLayer", true);
  if (auto* gm = GameManager::Instance()) gm->SendAnalyticsEvent(ResultScreen::EventName("Miss_"));
}

void MissLayer::OnDisable() { ResultScreen::DropPendingTrap(*this, _isTrap); }

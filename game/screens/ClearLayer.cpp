/*
 * Counts each opening towards a trap threshold kept in GameManager, then either schedules a trap
 * or shows an ordinary ad. Two flags guard the buttons: _isTrap holds the next button from
 * scheduling until the trap is closed, and _readyTrap holds the close button until a coroutine
 * started by ShowTrap sets it.
 */
#include "game/screens/ClearLayer.h"

#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/tween/Tweens.h"
#include "game/ads/TrapSequence.h"
#include "game/content/Status.h"
#include "game/core/GameManager.h"
#include "game/screens/ResultScreen.h"
#include "game/ui/LayerManager.h"
#include "game/ui/ParticleManager.h"

void ClearLayer::LoadLayoutFields(FieldReader& f) {
  f.Read("ParticleScale", ParticleScale);
  f.Object("_trapBg", _trapBg);
  f.Object("_AD", _AD);
}

void ClearLayer::Create() {
  LayerBase::Create();
  _btnNext = ResultScreen::WireButtons(*this, _trapBg, [this] { OnPointerClickBtnNext(); },
                                       [this] { OnPointerBtnTrapClose(); });
}

void ClearLayer::Initialize() {
  LayerBase::Initialize();
  auto* gm = ResultScreen::Open();
  // Without a manager the screen stops here: nothing is counted, and neither the burst nor the
  // sound plays.
  if (!gm) return;

  const Status& status = ResultScreen::CurrentStatus();
  ++gm->TrapCount;
  // With a threshold of 3 and a stored count of 2, this opening makes 3 and the trap is due. The
  // miss screen raises the same counter.
  if (gm->TrapCount >= status.TrapCount) {
    // A clear screen at the threshold resets the count even with traps off, and then
    // shows no ad at all.
    gm->TrapCount = 0;
    if (status.TrapOn == 1) {
      // Set when the trap is scheduled, not when it opens, so the next button is already dead
      // during the delay.
      _isTrap = true;
      Invoke("ShowTrap", ResultScreen::TrapDelay(), [this] { ShowTrap(); });
    }
  } else {
    ResultScreen::ShowRectangleOrBanner(_AD);
  }

  Tweens::NewSequence(*this)
      .AppendInterval(PARTICLE_DELAY)
      .AppendCallback([this] {
        if (auto* particles = ParticleManager::Instance())
          particles->PlayParticle("clear", Vector3{0, 2, 10}, ParticleScale);
      });
  ResultScreen::PlaySound("stage_clear");
}

void ClearLayer::ShowTrap() {
  if (_trapBg) _trapBg->SetActive(true);
  // Cleared before the coroutine starts, since an earlier trap on this screen leaves it true.
  _readyTrap = false;
  StartCoroutine(SetReadyTrap());
  TrapSequence::Show(_trapBg);
}

Routine ClearLayer::SetReadyTrap() {
  co_await WaitForSeconds{READY_TRAP_DELAY};
  _readyTrap = true;
}

void ClearLayer::OnPointerBtnTrapClose() {
  if (!_readyTrap) return;
  // Releases the next button; a tap that comes too early returns above and changes nothing.
  _isTrap = false;
  if (_trapBg) _trapBg->SetActive(false);
  if (auto* gm = GameManager::Instance()) {
    gm->HideTrapRectangle();
    gm->ShowBanner();
  }
}

void ClearLayer::OnPointerClickBtnNext() {
  if (_isTrap) return;
  ResultScreen::PlaySound("btn_click");
  if (auto* gm = GameManager::Instance()) {
    gm->HideRectangle();
    gm->ShowBanner();
  }
  if (auto* layers = LayerManager::Instance()) layers->ChangeLayer("NextLayer", true);
  if (auto* gm = GameManager::Instance()) gm->SendAnalyticsEvent(ResultScreen::EventName("Clear_"));
}

void ClearLayer::OnDisable() { ResultScreen::DropPendingTrap(*this, _isTrap); }

/*
 * Drives the screen from opening to one of three exits. Initialize counts the opening and takes
 * one of three ad paths: interstitial, delayed rectangle or none. Each path ends by raising
 * _isShownRectangle, and LeaveScreen turns taps away until then. Retry and list change the layer,
 * while the answer button stays here, asks through the system dialog and runs ShowReward as a
 * coroutine on a yes.
 */
#include "game/screens/RetryLayer.h"

#include "engine/platform/SystemDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/FieldReader.h"
#include "game/ads/MaxAdManager.h"
#include "game/ads/RectangleAds.h"
#include "game/content/Status.h"
#include "game/core/GameManager.h"
#include "game/screens/ResultScreen.h"
#include "game/ui/LayerManager.h"

void RetryLayer::LoadLayoutFields(FieldReader& f) { f.Object("_AD", _AD); }

void RetryLayer::Create() {
  LayerBase::Create();
  if (Scene* s = scene()) {
    _btnRetry = s->FindByName("btn_retry", true);
    _btnAnswer = s->FindByName("btn_answer", true);
    _btnList = s->FindByName("btn_list", true);
  }
  SetPointerClick("btn_retry", [this] { OnPointerClickBtnRetry(); });
  SetPointerClick("btn_answer", [this] { OnPointerClickBtnAnswer(); });
  SetPointerClick("btn_list", [this] { OnPointerClickBtnList(); });
}

void RetryLayer::Initialize() {
  LayerBase::Initialize();
  auto* gm = GameManager::Instance();
  if (!gm) return;
  gm->CheckNetwork();
  _isShownRectangle = false;
  if (auto* ads = MaxAdManager::Instance()) ads->HideBanner();

  const Status& status = ResultScreen::CurrentStatus();
  ++gm->InterstitialCount;
  // The count lives in GameManager, so it carries over between openings. With a threshold of 3, a
  // count of 2 becomes 3 here, is reset to 0 and the interstitial is requested.
  if (gm->InterstitialCount >= status.InterstitialCount) {
    gm->InterstitialCount = 0;
    if (auto* ads = MaxAdManager::Instance()) ads->ShowInterstitial();
    // Raised even when there is no ad manager; otherwise the buttons would stay dead.
    _isShownRectangle = true;
  } else if (status.RectangleOn == 1) {
    if (_AD) _AD->SetActive(true);
    Invoke("RetryShowRectangle", RECTANGLE_DELAY, [this] { RetryShowRectangle(); });
  } else {
    if (_AD) _AD->SetActive(false);
    _isShownRectangle = true;
  }
}

void RetryLayer::RetryShowRectangle() {
  _isShownRectangle = true;
  RectangleAds::ShowDrawnRectangle();
}

// Readiness is tested after the wait, so a video that finishes loading during that half second
// still plays.
Routine RetryLayer::ShowReward() {
  co_await WaitForSeconds{REWARD_DELAY};
  auto* ads = MaxAdManager::Instance();
  if (ads && ads->IsRewardedMovieReady()) {
    ads->ShowRewardedAd();
    co_return;
  }
  // Nothing to play: say so (a notice with one button) instead of leaving the yes unanswered.
  if (SystemDialog* dialog = SystemDialog::Get()) {
    SystemDialog::Request notice;
    notice.message = NO_VIDEO_MESSAGE;
    notice.yesLabel = "閉じる";
    notice.closeLabel = "閉じる";
    dialog->Show(notice, [](bool) {});
  }
}

// The answer button passes through here too, so the rectangle is hidden and the banner is back
// before the player replies to the dialog.
bool RetryLayer::LeaveScreen() {
  if (!_isShownRectangle) return false;
  ResultScreen::PlaySound("btn_click");
  if (auto* gm = GameManager::Instance()) {
    gm->HideRectangle();
    gm->ShowBanner();
  }
  return true;
}

void RetryLayer::OnPointerClickBtnRetry() {
  if (!LeaveScreen()) return;
  // Set before the layer change, so the flag is in place when the play screen is entered.
  if (auto* gm = GameManager::Instance()) gm->IsRetry = true;
  if (auto* layers = LayerManager::Instance()) layers->ChangeLayer("PlayLayer", false);
}

void RetryLayer::OnPointerClickBtnAnswer() {
  if (!LeaveScreen()) return;
  if (auto* gm = GameManager::Instance()) gm->RewardStatus = 4;
  SystemDialog* dialog = SystemDialog::Get();
  if (!dialog) return;
  SystemDialog::Request request;
  request.message = ANSWER_MESSAGE;
  request.yesLabel = "はい";
  request.noLabel = "いいえ";
  request.closeLabel = "閉じる";
  // The reply comes later through a callback, so it holds a Ref and tests it before starting the
  // coroutine.
  Ref<RetryLayer> self(this);
  dialog->Show(request, [self](bool yes) {
    if (yes && self) self->StartCoroutine(self->ShowReward());
  });
}

void RetryLayer::OnPointerClickBtnList() {
  if (!LeaveScreen()) return;
  if (auto* layers = LayerManager::Instance()) layers->ChangeLayer("StageSelectLayer", true);
}

/*
 * Runs the ad formats over one SDK, loading again after a dismissal, a failure or a reward. Start
 * sets the key and initializes; the SDK's answer then hooks up each format's handlers and requests
 * the first interstitial and rewarded video. The banner has its own path: a finished load calls
 * ShowBanner, which obeys ShownBanner. A rewarded video pays out by GameManager's RewardStatus, so
 * that must be set before ShowRewardedAd.
 */
#include "game/ads/MaxAdManager.h"

#include "engine/ads/AdServices.h"
#include "engine/ads/MediationSdk.h"
#include "engine/core/Log.h"
#include "game/ads/AdgRectangleManager.h"
#include "game/core/AdvertisementData.h"
#include "game/core/GameManager.h"
#include "game/ui/LayerManager.h"

namespace {
MediationSdk& Sdk() { return AdServices::Mediation(); }

// SDK handlers that reach the manager only while it lives.
template <class... Args>
std::function<void(Args...)> Bind(MaxAdManager* manager, void (MaxAdManager::*handler)(Args...)) {
  // The lambda holds a Ref instead of the raw pointer, so an event that arrives after the manager
  // is destroyed finds null and is dropped.
  Ref<MaxAdManager> self(manager);
  return [self, handler](Args... args) {
    if (auto* m = self.get()) (m->*handler)(args...);
  };
}
}  // namespace

void MaxAdManager::Awake() {
  SingletonComponent::Awake();
  auto ids = AdvertisementData::Load();
  // Without a settings record the test ids from the header stay in place and SdkKey stays empty.
  if (!ids) return;
  BannerAdUnitId = ids->IOS.MAX_BANNER;
  InterstitialAdUnitId = ids->IOS.MAX_INTERSTIAL;
  RewardedAdUnitId = ids->IOS.MAX_REWARD;
  AOSBannerAdUnitId = ids->ANDROID.MAX_BANNER;
  AOSInterstitialAdUnitId = ids->ANDROID.MAX_INTERSTIAL;
  AOSRewardedAdUnitId = ids->ANDROID.MAX_REWARD;
  SdkKey = ids->MAX_SDK_KEY;
}

void MaxAdManager::Start() {
  // Hooked up before InitializeSdk, so the answer cannot come before there is a handler for it.
  Sdk().OnSdkInitialized = Bind(this, &MaxAdManager::OnSdkInitializedEvent);
  Sdk().SetSdkKey(SdkKey);
  Sdk().InitializeSdk();
  ShownBanner = true;
}

void MaxAdManager::OnSdkInitializedEvent() {
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBannerAds();
}

void MaxAdManager::InitializeInterstitialAds() {
  MediationSdk& sdk = Sdk();
  sdk.OnInterstitialLoaded = Bind(this, &MaxAdManager::OnInterstitialLoadedEvent);
  sdk.OnInterstitialLoadFailed = Bind(this, &MaxAdManager::OnInterstitialFailedEvent);
  sdk.OnInterstitialAdFailedToDisplay = Bind(this, &MaxAdManager::InterstitialFailedToDisplayEvent);
  sdk.OnInterstitialHidden = Bind(this, &MaxAdManager::OnInterstitialDismissedEvent);
  LoadInterstitial();
}

void MaxAdManager::InitializeRewardedAds() {
  MediationSdk& sdk = Sdk();
  sdk.OnRewardedAdLoaded = Bind(this, &MaxAdManager::OnRewardedAdLoadedEvent);
  sdk.OnRewardedAdLoadFailed = Bind(this, &MaxAdManager::OnRewardedAdFailedEvent);
  sdk.OnRewardedAdFailedToDisplay = Bind(this, &MaxAdManager::OnRewardedAdFailedToDisplayEvent);
  sdk.OnRewardedAdDisplayed = Bind(this, &MaxAdManager::OnRewardedAdDisplayedEvent);
  sdk.OnRewardedAdClicked = Bind(this, &MaxAdManager::OnRewardedAdClickedEvent);
  sdk.OnRewardedAdHidden = Bind(this, &MaxAdManager::OnRewardedAdDismissedEvent);
  sdk.OnRewardedAdReceivedReward = Bind(this, &MaxAdManager::OnRewardedAdReceivedRewardEvent);
  LoadRewardedAd();
}

void MaxAdManager::InitializeBannerAds() {
  MediationSdk& sdk = Sdk();
  sdk.OnBannerAdLoaded = Bind(this, &MaxAdManager::OnBannerAdLoadedEvent);
  sdk.OnBannerAdLoadFailed = Bind(this, &MaxAdManager::OnBannerAdLoadFailedEvent);
  // Unlike the other two formats, no load is called for here; OnBannerAdLoadedEvent brings the
  // banner up.
  sdk.CreateBanner(AOSBannerAdUnitId, MediationSdk::BannerPosition::BottomCenter);
  sdk.SetBannerBackgroundColor(AOSBannerAdUnitId, {0, 0, 0, 1});
}

// Does not turn ShownBanner back on: after HideBanner, a caller must set it to true first, or this
// does nothing.
void MaxAdManager::ShowBanner() {
  if (ShownBanner) Sdk().ShowBanner(AOSBannerAdUnitId);
}

void MaxAdManager::HideBanner() {
  // Cleared so that a banner load finishing later, which calls ShowBanner, leaves the banner
  // hidden.
  ShownBanner = false;
  Sdk().HideBanner(AOSBannerAdUnitId);
}

void MaxAdManager::ShowInterstitial() {
  // A request for an ad that is not ready is dropped, not queued, so nothing pops up later.
  if (!Sdk().IsInterstitialReady(AOSInterstitialAdUnitId)) {
    Log::Info("Ad not ready");
    return;
  }
  Sdk().ShowInterstitial(AOSInterstitialAdUnitId);
}

void MaxAdManager::LoadInterstitial() { Sdk().LoadInterstitial(AOSInterstitialAdUnitId); }

void MaxAdManager::ShowRewardedAd() {
  if (!Sdk().IsRewardedAdReady(AOSRewardedAdUnitId)) {
    Log::Info("Ad not ready");
    return;
  }
  Sdk().ShowRewardedAd(AOSRewardedAdUnitId);
}

void MaxAdManager::LoadRewardedAd() { Sdk().LoadRewardedAd(AOSRewardedAdUnitId); }

bool MaxAdManager::IsRewardedMovieReady() { return Sdk().IsRewardedAdReady(AOSRewardedAdUnitId); }

void MaxAdManager::OnBannerAdLoadedEvent(const std::string&) { ShowBanner(); }

void MaxAdManager::OnBannerAdLoadFailedEvent(const std::string&, int errorCode) {
  Log::Warning("### MaxAdManager: banner failed to load, error " + std::to_string(errorCode));
}

void MaxAdManager::OnInterstitialLoadedEvent(const std::string&) {}

void MaxAdManager::OnInterstitialFailedEvent(const std::string&, int errorCode) {
  Log::Warning("### MaxAdManager: interstitial failed to load, error " + std::to_string(errorCode));
  // Waits 3 s before the retry, so a lasting failure such as a lost network does not become a
  // tight loop of requests.
  Invoke("LoadInterstitial", 3.0f, [this] { LoadInterstitial(); });
}

void MaxAdManager::InterstitialFailedToDisplayEvent(const std::string&, int errorCode) {
  Log::Warning("### MaxAdManager: interstitial failed to display, error " + std::to_string(errorCode));
  LoadInterstitial();
}

void MaxAdManager::OnInterstitialDismissedEvent(const std::string&) { LoadInterstitial(); }

void MaxAdManager::OnRewardedAdLoadedEvent(const std::string&) {}

void MaxAdManager::OnRewardedAdFailedEvent(const std::string&, int errorCode) {
  Log::Warning("### MaxAdManager: rewarded ad failed to load, error " + std::to_string(errorCode));
  Invoke("LoadRewardedAd", 3.0f, [this] { LoadRewardedAd(); });
}

void MaxAdManager::OnRewardedAdFailedToDisplayEvent(const std::string&, int errorCode) {
  Log::Warning("### MaxAdManager: rewarded ad failed to display, error " + std::to_string(errorCode));
  // No reward will come from this showing, so the pending status is dropped before the next offer.
  if (auto* gm = GameManager::Instance()) gm->RewardStatus = 0;
  LoadRewardedAd();
}

void MaxAdManager::OnRewardedAdDisplayedEvent(const std::string&) {}

void MaxAdManager::OnRewardedAdClickedEvent(const std::string&) {}

// Closing a video before its reward leaves RewardStatus for the next offer to overwrite.
void MaxAdManager::OnRewardedAdDismissedEvent(const std::string&) { LoadRewardedAd(); }

void MaxAdManager::OnRewardedAdReceivedRewardEvent(const std::string&, const std::string&, int) {
  if (auto* gm = GameManager::Instance()) {
    // Status 4 opens the clear screen and 5 runs the hint callback; with any other value, such as
    // 0 after a failed display, the reward does nothing.
    switch (gm->RewardStatus) {
      case 4:
        // Every rectangle goes before the clear screen fades in.
        gm->HideRectangle();
        if (auto* adg = AdgRectangleManager::Instance()) adg->HideADGRectangle();
        if (auto* layers = LayerManager::Instance()) layers->ChangeLayer("ClearLayer", true);
        break;
      case 5:
        if (HintRewardCallback) HintRewardCallback();
        break;
      default:
        break;
    }
    // Reset after the dispatch, so a second reward event without a new offer falls to the default
    // case.
    gm->RewardStatus = 0;
  }
  LoadRewardedAd();
}

void MaxAdManager::OnApplicationPause(bool paused) {
  // Acts only on a return to the app with the banner unwanted: the banner is then hidden again
  // after 0.5 s. With ShownBanner true it is left alone.
  if (paused || ShownBanner) return;
  Invoke("HideBanner", 0.5f, [this] { HideBanner(); });
}

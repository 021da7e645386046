#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

// The ad mediation SDK as the game uses it: a bottom banner, interstitials and rewarded
// videos, each for an ad unit id. Notifications arrive on the main thread through the
// handler members; assigning one subscribes it. An SDK that notifies from a thread of
// its own brings each notification over with MainThread::Post (the sandbox does the
// same), so a handler runs at that fixed point of a frame, never inside the call that
// caused it. The sandbox implements it here; a phone port implements it over the
// platform's mediation SDK.
class MediationSdk {
 public:
  enum class BannerPosition { BottomCenter };
  // Error codes the sandbox reports (the mediation SDKs' own numbers for these cases).
  static constexpr int NO_FILL = 204;
  static constexpr int DISPLAY_FAILED = -4205;

  virtual ~MediationSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  // Starts the SDK; `OnSdkInitialized` runs once, later.
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color colour) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  using UnitHandler = std::function<void(const std::string& adUnitId)>;
  using ErrorHandler = std::function<void(const std::string& adUnitId, int errorCode)>;

  std::function<void()> OnSdkInitialized;  // the SDK's configuration is not passed on
  UnitHandler OnBannerAdLoaded;
  ErrorHandler OnBannerAdLoadFailed;
  UnitHandler OnInterstitialLoaded;
  ErrorHandler OnInterstitialLoadFailed;
  ErrorHandler OnInterstitialAdFailedToDisplay;
  UnitHandler OnInterstitialHidden;
  UnitHandler OnRewardedAdLoaded;
  ErrorHandler OnRewardedAdLoadFailed;
  ErrorHandler OnRewardedAdFailedToDisplay;
  UnitHandler OnRewardedAdDisplayed;
  UnitHandler OnRewardedAdClicked;
  UnitHandler OnRewardedAdHidden;
  std::function<void(const std::string& adUnitId, const std::string& label, int amount)> OnRewardedAdReceivedReward;
};

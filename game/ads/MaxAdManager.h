#pragma once
#include <functional>
#include <string>

#include "engine/scene/SingletonComponent.h"

// The game's one gateway to the ad mediation SDK: the bottom banner (its wanted
// visibility kept in ShownBanner), interstitials and rewarded videos. It asks for a fresh
// ad after every use or failure, and dispatches a reward by GameManager.RewardStatus,
// which the offering screen sets beforehand. Every SDK call passes the Android ids.
class MaxAdManager : public SingletonComponent<MaxAdManager> {
 public:
  std::string BannerAdUnitId = "test-ios-banner";
  std::string InterstitialAdUnitId = "test-ios-interstitial";
  std::string RewardedAdUnitId = "test-ios-reward";
  std::string AOSBannerAdUnitId = "test-banner";
  std::string AOSInterstitialAdUnitId = "test-interstitial";
  std::string AOSRewardedAdUnitId = "test-reward";
  bool ShownBanner = false;
  // What the next hint reward runs; set by the hint dialog.
  std::function<void()> HintRewardCallback;
  // The SDK key, from the settings record.
  std::string SdkKey;

  // Shows the banner only while ShownBanner is true.
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void LoadInterstitial();
  void ShowRewardedAd();
  void LoadRewardedAd();
  bool IsRewardedMovieReady();

  void OnBannerAdLoadedEvent(const std::string& adUnitId);
  void OnBannerAdLoadFailedEvent(const std::string& adUnitId, int errorCode);
  void OnInterstitialLoadedEvent(const std::string& adUnitId);
  void OnInterstitialFailedEvent(const std::string& adUnitId, int errorCode);
  void InterstitialFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
  void OnInterstitialDismissedEvent(const std::string& adUnitId);
  void OnRewardedAdLoadedEvent(const std::string& adUnitId);
  void OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
  void OnRewardedAdClickedEvent(const std::string& adUnitId);
  void OnRewardedAdDismissedEvent(const std::string& adUnitId);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const std::string& label, int amount);

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnSdkInitializedEvent();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
};

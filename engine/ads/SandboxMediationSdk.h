#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/ads/AdRegistry.h"
#include "engine/ads/MediationSdk.h"
#include "engine/ads/TestCreative.h"

// The mediation SDK of the sandbox: loads take the latency of their format's settings
// and fill or fail by them; a banner is a labelled 320x50 test card on a strip at the
// bottom; an interstitial is a full-screen test card with a close button; a rewarded
// video is a full-screen card with a countdown, whose reward comes only when the
// countdown ends before the close button is pressed. As mediation SDKs do, the banner
// loads again on its own every "banner" refresh interval of foreground time, after a
// no-fill as after a fill (a refresh that does not fill keeps the ad on show), and a
// full-screen ad sends the app to the background while it is up. Every handler is
// reached through MainThread::Post.
class SandboxMediationSdk : public MediationSdk {
 public:
  SandboxMediationSdk();
  ~SandboxMediationSdk() override;

  void SetSdkKey(const std::string& key) override;
  void InitializeSdk() override;
  bool IsInitialized() const override { return _initialized; }

  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color colour) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId) override;

  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId) override;

 private:
  // One ad unit of any format; it lists itself in the ad registry.
  struct Unit : AdView {
    std::string format, id;
    bool loading = false, loaded = false, shown = false;
    Color background{0, 0, 0, 0};
    float remaining = 0;  // rewarded: seconds left of the countdown
    float duration = 0;   // rewarded: the countdown's length
    bool rewarded = false;
    bool pausedApp = false;  // full-screen: showing it sent the app to the background
    std::unique_ptr<TestCreative> creative;
    std::shared_ptr<int> showing;  // expires when the full-screen creative closes
    AdViewInfo Describe() const override;
  };
  Unit& UnitFor(const std::string& format, const std::string& id);
  const Unit* Find(const std::string& format, const std::string& id) const;
  void Load(Unit& unit);
  void Loaded(Unit& unit, bool filled);
  void ShowFullScreen(Unit& unit);
  void CloseFullScreen(Unit& unit);
  void UpdateBanner(Unit& unit);
  void Deliver(std::function<void()> call);
  void Emit(const Unit& unit, const std::string& event, const std::string& detail = "");

  std::string _sdkKey;
  bool _initialized = false, _initializing = false;
  std::map<std::string, std::unique_ptr<Unit>> _units;  // by format + "/" + id
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

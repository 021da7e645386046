#pragma once
#include <functional>
#include <memory>
#include <string>

// A request for an ad; the game sends only the default one, without targeting.
struct AdRequest {
  static AdRequest Default() { return {}; }
};

// One medium-rectangle banner view of the banner ad SDK. It is visible from its creation
// and shows its ad once one has loaded; destroying the object destroys the view.
// Notifications arrive on the main thread through the handler members, brought over with
// MainThread::Post (see MediationSdk).
class RectangleBannerView {
 public:
  virtual ~RectangleBannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdClosed;
  std::function<void()> OnAdLeavingApplication;
};

// The medium-rectangle banner ad SDK: makes views. The sandbox implements it here; a
// phone port implements it over the platform's banner ad SDK.
class RectangleAdSdk {
 public:
  enum class Position { Bottom, Center };
  // The medium rectangle, in the SDK's points.
  static constexpr int WIDTH = 300;
  static constexpr int HEIGHT = 250;

  virtual ~RectangleAdSdk() = default;
  virtual std::unique_ptr<RectangleBannerView> CreateMediumRectangle(const std::string& adUnitId,
                                                                     Position position) = 0;
};

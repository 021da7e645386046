#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdRegistry.h"
#include "engine/ads/RectangleAdSdk.h"
#include "engine/ads/TestCreative.h"

// One sandbox medium-rectangle view: visible from its creation, drawn once an ad has
// loaded into it. Only the latest load completes. Once it has an ad, the view loads a new
// one on its own every "rectangle" refresh interval of foreground time, reporting each as
// loaded (or failed to load, keeping the ad it has), as banner SDKs refresh an ad unit;
// a load the game asks for starts the interval again. A tap on the card opens the
// advertiser and reports opening, leaving the application and closed. Every handler is
// reached through MainThread::Post.
class SandboxRectangleView : public RectangleBannerView, public AdView {
 public:
  SandboxRectangleView(const std::string& adUnitId, RectangleAdSdk::Position position);
  ~SandboxRectangleView() override;

  void LoadAd(const AdRequest& request) override;
  void Show() override;
  void Hide() override;
  AdViewInfo Describe() const override;

 private:
  void Refresh();
  void Request();
  void ScheduleAutoRefresh(int generation);
  void Deliver(std::function<void()> call);
  void Emit(const std::string& event, const std::string& detail = "");

  std::string _unit;
  std::string _slot;  // the unit and where it stands, as the registry lists it
  bool _visible = true;
  bool _hasAd = false;
  int _generation = 0;
  std::unique_ptr<TestCreative> _creative;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

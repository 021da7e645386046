#pragma once
#include <memory>
#include <string>

#include "engine/ads/AdServices.h"
#include "engine/ads/RectangleAdSdk.h"
#include "engine/core/Log.h"
#include "engine/scene/SingletonComponent.h"
#include "game/ads/AdSlotSetUpLog.h"
#include "game/core/AdvertisementData.h"

// The ad unit setting of rectangle slot 0 to 4 ("ADMOB_RECTANGLE" ... "ADMOB_RECTANGLE_5").
std::string RectangleAdUnit(const Advertisement& ids, int slot);

// One medium-rectangle slot: a view of the banner ad SDK for the slot's Android ad unit.
// The five normal slots sit at the bottom and retry a failed load by setting up again 3 s
// later; the five trap slots sit in the centre and never retry. The readiness loop sets
// them up, the result screens and the questionnaire show and hide them.
template <class Self, int Slot, bool Trap>
class RectangleSlotManager : public SingletonComponent<Self> {
 public:
  std::string iOSAdUnitId = "test-ios-rect-" + std::to_string(Slot + 1);
  std::string AndroidAdUnitId = "test-rect-" + std::to_string(Slot + 1);
  std::unique_ptr<RectangleBannerView> rectangleView;
  bool isLoaded = false;

  // Forgets any loaded ad and requests a fresh one in a new view.
  void Setup() {
    RecordAdSlotSetUp(this->TypeName());
    isLoaded = false;
    _meantToShow = false;
    RequestRectangle();
  }
  void ShowRectangle() {
    if (!isLoaded || !rectangleView) return;
    _meantToShow = true;
    rectangleView->Show();
  }
  void HideRectangle() {
    if (!isLoaded || !rectangleView) return;
    _meantToShow = false;
    rectangleView->Hide();
    ReloadRectangle();
  }
  // Whether a screen has shown the view and not hidden it since.
  bool IsShown() const { return _meantToShow; }
  void ReloadRectangle() {
    if (rectangleView) rectangleView->LoadAd(AdRequest::Default());
  }
  // Trap slots only: shows the view whether or not an ad has loaded.
  void ShowTrap()
    requires Trap
  {
    if (!rectangleView) return;
    _meantToShow = true;
    rectangleView->Show();
  }

 protected:
  void Awake() override {
    SingletonComponent<Self>::Awake();
    if (auto ids = AdvertisementData::Load()) {
      iOSAdUnitId = RectangleAdUnit(ids->IOS, Slot);
      AndroidAdUnitId = RectangleAdUnit(ids->ANDROID, Slot);
    }
  }

 private:
  void RequestRectangle() {
    rectangleView.reset();
    rectangleView = AdServices::Rectangles().CreateMediumRectangle(
        AndroidAdUnitId, Trap ? RectangleAdSdk::Position::Center : RectangleAdSdk::Position::Bottom);
    Ref<Self> self(static_cast<Self*>(this));
    rectangleView->OnAdLoaded = [self] {
      if (auto* m = self.get()) m->HandleAdLoaded();
    };
    rectangleView->OnAdFailedToLoad = [self](const std::string& message) {
      if (auto* m = self.get()) m->HandleAdFailedToLoad(message);
    };
    std::string name = this->TypeName();
    rectangleView->OnAdOpening = [name] { Log::Info("### " + name + ": ad opening"); };
    rectangleView->OnAdClosed = [name] { Log::Info("### " + name + ": ad closed"); };
    rectangleView->OnAdLeavingApplication = [name] { Log::Info("### " + name + ": leaving the application"); };
    rectangleView->LoadAd(AdRequest::Default());
    if (!Trap) rectangleView->Hide();
  }
  // A completed load hides the view unless a screen has shown it since it was last
  // hidden: the reload that a hide starts, or the SDK's own refresh, may land while a
  // screen shows the slot, and the new ad then takes the old one's place on screen.
  void HandleAdLoaded() {
    isLoaded = true;
    if (rectangleView && !_meantToShow) rectangleView->Hide();
  }
  bool _meantToShow = false;  // shown by a screen and not hidden since

  // A failed load while a screen shows the slot (its reload or the SDK's refresh) leaves
  // the ad on show: setting up again would take it off the screen. The next hide reloads.
  void HandleAdFailedToLoad(const std::string& message) {
    Log::Warning("### " + this->TypeName() + ": ad failed to load: " + message);
    if (!Trap && !_meantToShow) this->Invoke("Setup", 3.0f, [this] { Setup(); });
  }
};

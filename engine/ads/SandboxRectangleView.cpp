/*
 * Draws one rectangle ad as a test card and acts out its loads. _visible and _hasAd together
 * decide whether the card shows, and Refresh applies them after a change. Request starts a load
 * both for LoadAd and for the automatic refresh, and a generation number lets the newest request
 * win. Events go to the registry at once, while the handlers wait for the posted call.
 */
#include "engine/ads/SandboxRectangleView.h"

#include "engine/ads/AdCanvas.h"
#include "engine/ads/SandboxSettings.h"
#include "engine/scene/MainThread.h"

SandboxRectangleView::SandboxRectangleView(const std::string& adUnitId, RectangleAdSdk::Position position)
    : _unit(adUnitId) {
  bool centred = position == RectangleAdSdk::Position::Center;
  // The position joins the slot, so two views of one unit, say a@center and a@bottom, stay apart
  // in the registry.
  _slot = adUnitId + (centred ? "@center" : "@bottom");
  CreativeSpec spec;
  spec.name = "Rectangle-" + adUnitId + (centred ? "-center" : "-bottom");
  spec.title = "TEST AD";
  spec.kind = "Medium rectangle 300×250";
  spec.unit = adUnitId;
  spec.size = {RectangleAdSdk::WIDTH * AdCanvas::UNITS_PER_POINT, RectangleAdSdk::HEIGHT * AdCanvas::UNITS_PER_POINT};
  spec.colour = centred ? Color{0.62f, 0.32f, 0.12f, 1} : Color{0.1f, 0.45f, 0.42f, 1};
  spec.link = "https://example.com/sandbox-advertiser?format=rectangle&unit=" + adUnitId;
  _creative = std::make_unique<TestCreative>(
      spec, centred ? CreativePlacement::Centered() : CreativePlacement::BottomCenter(), [this] {
        Emit("opening");
        Emit("leavingApplication");
        Emit("closed");
        Deliver([this] {
          if (OnAdOpening) OnAdOpening();
          if (OnAdLeavingApplication) OnAdLeavingApplication();
          if (OnAdClosed) OnAdClosed();
        });
      });
  AdRegistry::Add(this);
  Refresh();
}

SandboxRectangleView::~SandboxRectangleView() { AdRegistry::Remove(this); }

void SandboxRectangleView::Emit(const std::string& event, const std::string& detail) {
  AdRegistry::Notify({"rectangle", _slot, event, detail});
}

void SandboxRectangleView::Refresh() {
  if (_creative) _creative->SetVisible(_visible && _hasAd);
}

void SandboxRectangleView::Deliver(std::function<void()> call) { MainThread::Post(_alive, std::move(call)); }

void SandboxRectangleView::LoadAd(const AdRequest&) { Request(); }

void SandboxRectangleView::Request() {
  AdCanvas* canvas = AdCanvas::Get();
  if (!canvas) return;
  SandboxBehaviour b = SandboxSettings::For("rectangle");
  // Two quick loads take, say, 4 and 5: the first timer finds that 4 is no longer current and ends
  // without events or a refresh.
  int generation = ++_generation;
  canvas->After(b.latency, _alive, [this, generation, fill = b.fill] {
    if (generation != _generation) return;  // a newer load replaced this one
    if (fill) {
      _hasAd = true;
      Refresh();
      Emit("loaded");
      Deliver([this] {
        if (OnAdLoaded) OnAdLoaded();
      });
    } else {
      Emit("failedToLoad", "No fill.");
      Deliver([this] {
        if (OnAdFailedToLoad) OnAdFailedToLoad("No fill.");
      });
    }
    // Reached after a no-fill too: with an earlier ad on the card the refresh goes on, but while
    // _hasAd is false nothing is booked and the view waits for the next LoadAd.
    ScheduleAutoRefresh(generation);
  });
}

void SandboxRectangleView::ScheduleAutoRefresh(int generation) {
  float interval = SandboxSettings::For("rectangle").refresh;
  AdCanvas* canvas = AdCanvas::Get();
  if (interval <= 0 || !_hasAd || !canvas) return;
  canvas->AfterInForeground(interval, _alive, [this, generation] {
    // A LoadAd during the wait has moved the number on, so this timer drops out and a single
    // refresh chain remains.
    if (generation == _generation) Request();
  });
}

void SandboxRectangleView::Show() {
  _visible = true;
  Refresh();
}

void SandboxRectangleView::Hide() {
  _visible = false;
  Refresh();
}

AdViewInfo SandboxRectangleView::Describe() const {
  bool shown = _creative && _creative->visible();
  return {"rectangle", _slot, _hasAd, shown, _creative ? _creative->referenceRect() : Rect{}};
}

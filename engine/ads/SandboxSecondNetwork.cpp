/*
 * Simulates a rectangle ad network with a local test card. Initialize builds the card from the
 * settings and requests an ad, while Load only repeats the request. A request answers after the
 * configured delay, and Send then reports the outcome to the ad registry directly and to the
 * receiver object through the main thread. The card is drawn only while _visible and _hasAd both
 * hold, so Show or Hide called before an ad arrives still decides what happens when it does.
 */
#include "engine/ads/SandboxSecondNetwork.h"

#include "engine/ads/AdCanvas.h"
#include "engine/ads/AdMessageReceiver.h"
#include "engine/ads/RectangleAdSdk.h"
#include "engine/ads/SandboxSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/scene/MainThread.h"

SandboxSecondNetwork::~SandboxSecondNetwork() {
  if (_listed) AdRegistry::Remove(this);
}

void SandboxSecondNetwork::SetSettings(const SecondNetworkSettings& settings) {
  _settings = settings;
  if (_creative) _creative->Place(Placement());
}

void SandboxSecondNetwork::SetIosEasyPositioning(bool on) { _settings.iosEasyPositioning = on; }

CreativePlacement SandboxSecondNetwork::Placement() const {
  using H = CreativePlacement::Horizontal;
  using V = CreativePlacement::Vertical;
  CreativePlacement p;
  // Unrecognised or empty text falls back to the centre horizontally and to the bottom vertically.
  p.horizontal = _settings.horizontal == "LEFT" ? H::Left : _settings.horizontal == "RIGHT" ? H::Right : H::Center;
  p.vertical = _settings.vertical == "TOP" ? V::Top : _settings.vertical == "CENTER" ? V::Center : V::Bottom;
  const float u = AdCanvas::UNITS_PER_POINT;
  p.marginLeft = _settings.margins[0] * u;
  p.marginBottom = _settings.margins[1] * u;
  p.marginRight = _settings.margins[2] * u;
  p.marginTop = _settings.margins[3] * u;
  return p;
}

void SandboxSecondNetwork::Initialize() {
  // A repeated call keeps the existing card and its registry entry and only asks for another ad.
  if (!_creative) {
    std::string id = _settings.androidLocationId;
    CreativeSpec spec;
    spec.name = "SecondNetwork";
    spec.title = "TEST AD";
    spec.kind = "Second network · " + (_settings.adType.empty() ? std::string("RECT") : _settings.adType) + " 300×250";
    spec.unit = "location " + id;
    spec.size = {RectangleAdSdk::WIDTH * AdCanvas::UNITS_PER_POINT, RectangleAdSdk::HEIGHT * AdCanvas::UNITS_PER_POINT};
    spec.colour = {0.55f, 0.18f, 0.3f, 1};
    spec.link = "https://example.com/sandbox-advertiser?format=network2&location=" + id;
    _creative = std::make_unique<TestCreative>(spec, Placement(), [] {});
    if (!_listed) AdRegistry::Add(this);
    _listed = true;
  }
  // Hides the new card until an ad is in.
  Refresh();
  Request();
}

void SandboxSecondNetwork::Load() { Request(); }

void SandboxSecondNetwork::Request() {
  AdCanvas* canvas = AdCanvas::Get();
  if (!canvas) return;
  SandboxBehaviour b = SandboxSettings::For("network2");
  // Outdates requests still waiting: when Load follows Initialize before the answer, the first
  // callback holds 1, finds 2 and ends without a message. Fill and latency are fixed here, but the
  // connection is checked when the answer is due.
  int generation = ++_generation;
  canvas->After(b.latency, _alive, [this, generation, fill = b.fill] {
    if (generation != _generation) return;
    // Being offline takes precedence over no fill. Either failure leaves _hasAd alone, so an ad
    // already in stays up.
    if (!Reachability::IsReachable()) {
      Send("ADGNeedConnection", "NEED_CONNECTION");
    } else if (!fill) {
      Send("ADGFailedToReceiveAd", "NO_AD");
    } else {
      _hasAd = true;
      Refresh();
      Send("ADGReceiveAd", "RECEIVED");
    }
  });
}

void SandboxSecondNetwork::Send(const std::string& method, const std::string& message) {
  AdRegistry::Notify({"network2", _settings.androidLocationId, method, message});
  MainThread::Post(_alive, [receiver = _settings.receiverObjectName, method, message] {
    AdMessageReceiver::Deliver(receiver, method, message);
  });
}

void SandboxSecondNetwork::Show() {
  _visible = true;
  Refresh();
}

void SandboxSecondNetwork::Hide() {
  _visible = false;
  Refresh();
}

void SandboxSecondNetwork::ChangePosition(const std::string& horizontal, const std::string& vertical) {
  _settings.horizontal = horizontal;
  _settings.vertical = vertical;
  if (_creative) _creative->Place(Placement());
}

void SandboxSecondNetwork::Refresh() {
  if (_creative) _creative->SetVisible(_visible && _hasAd);
}

AdViewInfo SandboxSecondNetwork::Describe() const {
  bool shown = _creative && _creative->visible();
  return {"network2", _settings.androidLocationId, _hasAd, shown, _creative ? _creative->referenceRect() : Rect{}};
}

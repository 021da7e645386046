/*
 * Plays the part of a mediation SDK with test cards, timers and settings in place of a network.
 * Each pair of format and ad unit id has one Unit, made on first use and kept until the SDK goes.
 * Load waits out the latency on AdCanvas and Loaded settles the result; a banner then books its
 * next load, while a full-screen unit waits for ShowFullScreen and is used up by CloseFullScreen.
 * Events go to the registry at once through Emit, and to the game's handlers later through
 * Deliver.
 */
#include "engine/ads/SandboxMediationSdk.h"

#include <cmath>

#include "engine/ads/AdCanvas.h"
#include "engine/ads/SandboxSettings.h"
#include "engine/core/Log.h"
#include "engine/scene/MainThread.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {
constexpr float kInitializeSeconds = 0.2f;
constexpr float P = AdCanvas::UNITS_PER_POINT;
const char* const kAdvertiser = "https://example.com/sandbox-advertiser";

CreativeSpec SpecFor(const std::string& format, const std::string& id) {
  CreativeSpec spec;
  spec.unit = id;
  spec.title = "TEST AD";
  spec.link = std::string(kAdvertiser) + "?format=" + format;
  if (format == "banner") {
    spec.name = "Banner";
    spec.kind = "Banner 320×50";
    spec.size = {320 * P, 50 * P};
    spec.colour = {0.16f, 0.38f, 0.72f, 1};
    spec.fullWidthStrip = true;
  } else if (format == "interstitial") {
    spec.name = "Interstitial";
    spec.kind = "Interstitial";
    spec.size = {640, 960};
    spec.colour = {0.2f, 0.3f, 0.55f, 1};
    spec.closeButton = true;
  } else {
    spec.name = "Rewarded";
    spec.kind = "Rewarded video";
    spec.size = {640, 960};
    spec.colour = {0.45f, 0.22f, 0.55f, 1};
    spec.closeButton = true;
  }
  return spec;
}

// Rounds up, so 4.2 s left reads 5 s and the text does not show 0 while time remains.
std::string Countdown(float remaining) {
  return "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s";
}
}  // namespace

SandboxMediationSdk::SandboxMediationSdk() = default;

SandboxMediationSdk::~SandboxMediationSdk() {
  // The registry holds plain pointers, so each unit has to leave it before _units frees them.
  for (auto& [key, unit] : _units) AdRegistry::Remove(unit.get());
}

AdViewInfo SandboxMediationSdk::Unit::Describe() const {
  AdViewInfo info{format, id, loaded, creative && creative->visible(), {}};
  // A banner reports its card's place, or a default rect before CreateBanner; the full-screen
  // formats report the whole canvas even while nothing is up.
  info.rect = format == "banner" ? (creative ? creative->referenceRect() : Rect{}) : Rect{0, 0, 750, 1334};
  return info;
}

SandboxMediationSdk::Unit& SandboxMediationSdk::UnitFor(const std::string& format, const std::string& id) {
  // The format is part of the key, so one id used for both interstitial and rewarded gives two
  // units. Units are held by pointer and none is erased while the SDK lives, which lets timers
  // guarded by _alive keep a raw Unit*.
  auto& slot = _units[format + "/" + id];
  if (!slot) {
    slot = std::make_unique<Unit>();
    slot->format = format;
    slot->id = id;
    AdRegistry::Add(slot.get());
  }
  return *slot;
}

// Looks up without creating, so asking whether an unknown unit is ready adds nothing to the
// registry.
const SandboxMediationSdk::Unit* SandboxMediationSdk::Find(const std::string& format, const std::string& id) const {
  auto it = _units.find(format + "/" + id);
  return it == _units.end() ? nullptr : it->second.get();
}

void SandboxMediationSdk::Emit(const Unit& unit, const std::string& event, const std::string& detail) {
  AdRegistry::Notify({unit.format, unit.id, event, detail});
}

void SandboxMediationSdk::SetSdkKey(const std::string& key) { _sdkKey = key; }

void SandboxMediationSdk::InitializeSdk() {
  // Asked again once up, the SDK reports initialised again.
  if (_initializing) return;
  if (_sdkKey.empty()) Log::Warning("Sandbox mediation: initialising without an SDK key");
  _initializing = true;
  AdCanvas* canvas = AdCanvas::Get();
  if (!canvas) return;
  canvas->After(kInitializeSeconds, _alive, [this] {
    _initializing = false;
    _initialized = true;
    AdRegistry::Notify({"mediation", "", "initialized", ""});
    Deliver([this] {
      if (OnSdkInitialized) OnSdkInitialized();
    });
  });
}

// Callers test the handler inside the posted call, so what counts is the handler assigned when
// that call runs, not when the event happened.
void SandboxMediationSdk::Deliver(std::function<void()> call) { MainThread::Post(_alive, std::move(call)); }

void SandboxMediationSdk::Load(Unit& unit) {
  // A loaded banner may load again, as its refresh depends on it; a full-screen unit already
  // holding an ad ignores the request and sends no event.
  if (unit.loading || (unit.loaded && unit.format != "banner")) return;  // one ad in flight per unit
  AdCanvas* canvas = AdCanvas::Get();
  if (!canvas) return;
  unit.loading = true;
  SandboxBehaviour b = SandboxSettings::For(unit.format);
  Unit* u = &unit;
  canvas->After(b.latency, _alive, [this, u, fill = b.fill] { Loaded(*u, fill); });
}

void SandboxMediationSdk::Loaded(Unit& unit, bool filled) {
  unit.loading = false;
  const std::string code = std::to_string(NO_FILL);
  const std::string id = unit.id;
  Emit(unit, filled ? "loaded" : "loadFailed", filled ? "" : code);
  if (unit.format == "banner") {
    // A refresh that does not fill keeps the ad on show.
    unit.loaded = filled || unit.loaded;
    UpdateBanner(unit);
    Deliver([this, id, filled] {
      if (filled && OnBannerAdLoaded) OnBannerAdLoaded(id);
      if (!filled && OnBannerAdLoadFailed) OnBannerAdLoadFailed(id, NO_FILL);
    });
    // The banner loads again on its own one refresh interval later, filled or not: a
    // banner that did not fill is asked for again without the game's help.
    float interval = SandboxSettings::For("banner").refresh;
    // The wait starts when a load ends, so with 1 s of latency and a 30 s interval the requests
    // come about 31 s apart. An interval of zero or less turns the refresh off.
    if (AdCanvas* canvas = AdCanvas::Get(); canvas && interval > 0) {
      Unit* u = &unit;
      canvas->AfterInForeground(interval, _alive, [this, u] { Load(*u); });
    }
    return;
  }
  unit.loaded = filled;
  if (unit.format == "interstitial") {
    Deliver([this, id, filled] {
      if (filled && OnInterstitialLoaded) OnInterstitialLoaded(id);
      if (!filled && OnInterstitialLoadFailed) OnInterstitialLoadFailed(id, NO_FILL);
    });
  } else {
    Deliver([this, id, filled] {
      if (filled && OnRewardedAdLoaded) OnRewardedAdLoaded(id);
      if (!filled && OnRewardedAdLoadFailed) OnRewardedAdLoadFailed(id, NO_FILL);
    });
  }
}

void SandboxMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition) {
  Unit& unit = UnitFor("banner", adUnitId);
  // An existing card means the first load has been asked for already; another Load here could
  // start a second refresh chain beside the first.
  if (unit.creative) return;
  Unit* u = &unit;
  unit.creative = std::make_unique<TestCreative>(SpecFor("banner", adUnitId), CreativePlacement::BottomCenter(),
                                                 [this, u] { Emit(*u, "clicked"); });
  UpdateBanner(unit);
  Load(unit);
}

void SandboxMediationSdk::UpdateBanner(Unit& unit) {
  // The colour and the shown flag are kept in the unit, so calls made before CreateBanner take
  // effect when it comes through here.
  if (!unit.creative) return;
  unit.creative->SetBackground(unit.background);
  unit.creative->SetVisible(unit.shown && unit.loaded);
}

void SandboxMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color colour) {
  Unit& unit = UnitFor("banner", adUnitId);
  unit.background = colour;
  UpdateBanner(unit);
}

void SandboxMediationSdk::ShowBanner(const std::string& adUnitId) {
  Unit& unit = UnitFor("banner", adUnitId);
  unit.shown = true;
  UpdateBanner(unit);
}

void SandboxMediationSdk::HideBanner(const std::string& adUnitId) {
  Unit& unit = UnitFor("banner", adUnitId);
  unit.shown = false;
  UpdateBanner(unit);
}

void SandboxMediationSdk::LoadInterstitial(const std::string& adUnitId) { Load(UnitFor("interstitial", adUnitId)); }

bool SandboxMediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
  const Unit* u = Find("interstitial", adUnitId);
  // loaded stays true while the ad is up, so shown has to be ruled out as well.
  return u && u->loaded && !u->shown;
}

void SandboxMediationSdk::ShowInterstitial(const std::string& adUnitId) { ShowFullScreen(UnitFor("interstitial", adUnitId)); }

void SandboxMediationSdk::LoadRewardedAd(const std::string& adUnitId) { Load(UnitFor("rewarded", adUnitId)); }

bool SandboxMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
  const Unit* u = Find("rewarded", adUnitId);
  return u && u->loaded && !u->shown;
}

void SandboxMediationSdk::ShowRewardedAd(const std::string& adUnitId) { ShowFullScreen(UnitFor("rewarded", adUnitId)); }

void SandboxMediationSdk::ShowFullScreen(Unit& unit) {
  bool rewardedFormat = unit.format == "rewarded";
  if (!unit.loaded || unit.shown || SandboxSettings::For(unit.format).failDisplay) {
    // The ad is used up either way: the game asks for the next one.
    unit.loaded = false;
    Emit(unit, "displayFailed", std::to_string(DISPLAY_FAILED));
    Deliver([this, rewardedFormat, id = unit.id] {
      const ErrorHandler& failed = rewardedFormat ? OnRewardedAdFailedToDisplay : OnInterstitialAdFailedToDisplay;
      if (failed) failed(id, DISPLAY_FAILED);
    });
    return;
  }
  AdCanvas* canvas = AdCanvas::Get();
  if (!canvas) return;
  unit.shown = true;
  unit.rewarded = false;
  unit.remaining = unit.duration = SandboxSettings::rewardedSeconds;
  // A fresh token for this showing. It ends with the card, where _alive would outlast it, and so
  // bounds the countdown that draws on the card.
  unit.showing = std::make_shared<int>(0);
  Unit* u = &unit;
  unit.creative = std::make_unique<TestCreative>(
      SpecFor(unit.format, unit.id), CreativePlacement::FullScreen(),
      [this, u] {
        Emit(*u, "clicked");
        Deliver([this, u] {
          if (u->format == "rewarded" && OnRewardedAdClicked) OnRewardedAdClicked(u->id);
        });
      },
      [this, u] { CloseFullScreen(*u); });
  if (rewardedFormat) {
    unit.creative->SetBanner(Countdown(unit.remaining));
    Emit(unit, "displayed");
    Deliver([this, u] {
      if (OnRewardedAdDisplayed) OnRewardedAdDisplayed(u->id);
    });
    std::weak_ptr<void> showing = unit.showing;
    // AfterInForeground would not do for the countdown: showing the ad asks for a pause, and that
    // timer stands still while the scene is paused.
    canvas->EveryFrame(showing, [this, u] {
      u->remaining -= Time::deltaTime;
      // With 30 s in all and 7.5 s left this gives 0.75; a zero duration counts as complete and
      // avoids the division.
      u->creative->SetProgress(u->duration > 0 ? 1 - u->remaining / u->duration : 1);
      if (u->remaining > 0) {
        u->creative->SetBanner(Countdown(u->remaining));
        return true;
      }
      // Returning false below ends the ticker, so one showing earns at most one reward.
      u->rewarded = true;
      u->creative->SetBanner("Reward earned · close the ad");
      Emit(*u, "rewardReceived", "Reward 1");
      Deliver([this, u] {
        if (OnRewardedAdReceivedReward) OnRewardedAdReceivedReward(u->id, "Reward", 1);
      });
      return false;
    });
  } else {
    Emit(unit, "displayed");
  }
  // A full-screen ad covers the app: the platform sends the app to the background while it
  // is up and brings it back when it closes, unless the app was in the background already.
  Scene* scene = Scene::Current();
  unit.pausedApp = scene && !scene->paused();
  if (unit.pausedApp) scene->RequestPause(true);
}

void SandboxMediationSdk::CloseFullScreen(Unit& unit) {
  // A repeated close stops here, so "hidden" is reported once per showing.
  if (!unit.shown) return;
  unit.shown = false;
  unit.loaded = false;
  // Drops the token's only owner, so the countdown lapses along with the card it draws on.
  unit.showing.reset();
  unit.creative.reset();
  Emit(unit, "hidden");
  Deliver([this, rewarded = unit.format == "rewarded", id = unit.id] {
    if (rewarded) {
      if (OnRewardedAdHidden) OnRewardedAdHidden(id);
    } else if (OnInterstitialHidden) {
      OnInterstitialHidden(id);
    }
  });
  // Resumes the app only if this ad paused it; an app that was in the background beforehand is
  // left there.
  if (unit.pausedApp)
    if (Scene* scene = Scene::Current()) scene->RequestPause(false);
  unit.pausedApp = false;
}

/*
 * Sets up the second network's one rectangle, then moves, shows or hides it on request. SetupADG
 * uses the ids that Awake reads, so it must run after it. The network's answers enter through
 * OnAdMessage, which picks a handler by name; the first ad received sets adg_init_flag, and
 * ShowADGRectangle shows directly only once that flag is set.
 */
#include "game/ads/AdgRectangleManager.h"

#include "engine/ads/AdServices.h"
#include "engine/ads/SecondNetworkSdk.h"
#include "engine/core/Log.h"
#include "game/ads/AdSlotSetUpLog.h"
#include "game/core/AdvertisementData.h"

void AdgRectangleManager::Awake() {
  SingletonComponent::Awake();
  if (auto ids = AdvertisementData::Load()) {
    iOSAdgUnitId = ids->IOS.ADGENE_RECTANGLE;
    AndroidAdgUnitId = ids->ANDROID.ADGENE_RECTANGLE;
  }
}

// The receiver name has to match this object's name, or the network's messages do not arrive here.
// The settings are handed over before Initialize so that the start uses them.
void AdgRectangleManager::SetupADG() {
  RecordAdSlotSetUp("AdgRectangleManager");
  SecondNetworkSettings settings;
  settings.receiverObjectName = "AdgRectangleManager";
  settings.iosLocationId = iOSAdgUnitId;
  settings.androidLocationId = AndroidAdgUnitId;
  settings.adType = "RECT";
  settings.horizontal = "CENTER";
  settings.vertical = "BOTTOM";
  const int margins[4] = {0, 10, 0, -25};
  for (int i = 0; i < 4; ++i) settings.margins[i] = margins[i];
  SecondNetworkSdk& sdk = AdServices::SecondNetwork();
  sdk.SetSettings(settings);
  sdk.Initialize();
  HideADGRectangle();
}

void AdgRectangleManager::ShowADGRectangle(int type) {
  SecondNetworkSdk& sdk = AdServices::SecondNetwork();
  sdk.SetIosEasyPositioning(true);
  // Set on every show because result screens and traps share this one view: type 0 gives BOTTOM,
  // type 1 gives CENTER.
  sdk.ChangePosition("CENTER", type != 0 ? "CENTER" : "BOTTOM");
  if (adg_init_flag) {
    sdk.Show();
  } else {
    // No ad yet: start again; the first ad that arrives is hidden, so nothing shows now.
    sdk.Initialize();
  }
}

void AdgRectangleManager::HideADGRectangle() { AdServices::SecondNetwork().Hide(); }

void AdgRectangleManager::ADGReceiveAd(const std::string& message) {
  Log::Info("### AdgRectangleManager: ad received " + message);
  // Later ads leave the view as it is, so an ad arriving while the rectangle is on screen does not
  // hide it.
  if (adg_init_flag) return;
  adg_init_flag = true;
  HideADGRectangle();
}

void AdgRectangleManager::ADGFailedToReceiveAd(const std::string& message) {
  Log::Warning("### AdgRectangleManager: failed to receive an ad: " + message);
  AdServices::SecondNetwork().Load();
}

void AdgRectangleManager::ADGNeedConnection(const std::string& message) {
  Log::Warning("### AdgRectangleManager: needs a connection: " + message);
  AdServices::SecondNetwork().Load();
}

void AdgRectangleManager::OnAdMessage(const std::string& method, const std::string& message) {
  if (method == "ADGReceiveAd") ADGReceiveAd(message);
  else if (method == "ADGFailedToReceiveAd") ADGFailedToReceiveAd(message);
  else if (method == "ADGNeedConnection") ADGNeedConnection(message);
  else Log::Warning("### AdgRectangleManager: unknown message " + method);
}

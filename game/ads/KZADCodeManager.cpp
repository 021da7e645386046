/*
 * Passes the launch request on to the ad manager the layout names. LoadLayoutFields has to run
 * before Awake, which takes the reference over, and LoadKZAD after both, when the registration id
 * is filled in.
 */
#include "game/ads/KZADCodeManager.h"

#include "engine/core/Log.h"
#include "engine/sceneio/FieldReader.h"
#include "game/ads/AdManager.h"
#include "game/core/AdvertisementData.h"

namespace {
const char* const AD_OBJECT = "AdManager";
}

void KZADCodeManager::LoadLayoutFields(FieldReader& fields) {
  fields.ComponentRef("mAdManager", _layoutAdManager);
}

void KZADCodeManager::Awake() {
  // When CheckInstance refuses, the reference and ids stay unset, so LoadKZAD only logs its
  // warning.
  if (!CheckInstance()) return;
  mAdManager = _layoutAdManager;
  if (auto ads = AdvertisementData::Load()) {
    iOS_KZAD_ID = ads->IOS.HOUSE;
    Android_KZAD_ID = ads->ANDROID.HOUSE;
  }
}

void KZADCodeManager::LoadKZAD() {
  AdManager* ad = mAdManager.get();
  if (!ad) {
    Log::Warning("KZADCodeManager: no AdManager is set; the in-house ad is not requested");
    return;
  }
  ad->regId = Android_KZAD_ID;
  ad->SendAdRequest();
}

void KZADCodeManager::ShowKZAD() {
  Scene* s = scene();
  if (GameObject* go = s ? s->FindByName(AD_OBJECT, true) : nullptr) go->transform().SetLocalPosition({0, 0, 0});
}

void KZADCodeManager::CloseKZAD() {
  // The object is looked up by name on each call, so a call after it is gone does nothing.
  Scene* s = scene();
  if (GameObject* go = s ? s->FindByName(AD_OBJECT, true) : nullptr) {
    Log::Info("### KZADCodeManager: the in-house ad is removed");
    s->Destroy(go);
  }
}

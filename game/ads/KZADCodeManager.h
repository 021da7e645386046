#pragma once
#include <string>

#include "engine/scene/SingletonComponent.h"
#include "engine/sceneio/LayoutFields.h"

class AdManager;

// Starts the in-house interstitial at launch with the registration id from the ad
// settings, and moves the "AdManager" object into place (ShowKZAD) or removes it for the
// rest of the run (CloseKZAD) when the ad manager sends those messages. GameManager calls
// LoadKZAD once during start-up.
class KZADCodeManager : public SingletonComponent<KZADCodeManager>, public LayoutFields {
 public:
  std::string iOS_KZAD_ID;
  std::string Android_KZAD_ID;
  // Set in the layout; the ad object may be gone by the time it is read again.
  Ref<AdManager> mAdManager;

  void LoadKZAD();
  void ShowKZAD();
  void CloseKZAD();

  void LoadLayoutFields(FieldReader& fields) override;

 protected:
  void Awake() override;

 private:
  AdManager* _layoutAdManager = nullptr;  // the layout's reference, taken into mAdManager at creation
};

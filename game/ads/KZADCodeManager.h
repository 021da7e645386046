#pragma once
#include "engine/core/Log.h"
#include "engine/scene/SingletonComponent.h"

// The in-house interstitial. Placeholder until the in-house ad is built: the request
// at start-up is logged and nothing is shown.
class KZADCodeManager : public SingletonComponent<KZADCodeManager> {
 public:
  void LoadKZAD() {
    requested = true;
    Log::Info("### KZADCodeManager.LoadKZAD (in-house ad placeholder)");
  }
  bool requested = false;
};

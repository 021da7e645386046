#pragma once
#include "engine/scene/SingletonComponent.h"

// Connects to the install-attribution service when first enabled and on every return to
// the foreground, and reports the completion of a campaign case (the answer screen calls
// SendAttributionEvent with the case number).
class AttributionManager : public SingletonComponent<AttributionManager> {
 public:
  static constexpr const char* EVENT_PREFIX = "level_start_";

  // Sends "level_start_" followed by eventVal in decimal.
  void SendAttributionEvent(int eventVal);

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  static void Connect();
};

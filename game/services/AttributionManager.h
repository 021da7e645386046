#pragma once
#include "engine/scene/SingletonComponent.h"

// Reports the completion of a campaign case to the install-attribution service. The
// answer screen calls SendAttributionEvent once per device for the campaign case.
// Placeholder until the attribution service is connected: the event is written to the
// log only.
class AttributionManager : public SingletonComponent<AttributionManager> {
 public:
  // Sends the event "level_start_" followed by eventVal in decimal.
  void SendAttributionEvent(int eventVal);
};

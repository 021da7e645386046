/*
 * Connects to the attribution service at start and on each resume, and sends numbered events,
 * reading the key from the settings every time.
 */
#include "game/services/AttributionManager.h"

#include <string>

#include "engine/platform/Attribution.h"
#include "game/core/ServiceSettingData.h"

namespace {
std::string ApiKey() {
  // A missing settings record yields an empty key instead of a null access.
  auto settings = ServiceSettingData::Load();
  return settings ? settings->ATTRIBUTION_API_KEY : "";
}
}  // namespace

void AttributionManager::Start() { Connect(); }

void AttributionManager::OnApplicationPause(bool paused) {
  if (!paused) Connect();
}

void AttributionManager::Connect() { Attribution::GetInstance(ApiKey()).Connect(); }

void AttributionManager::SendAttributionEvent(int eventVal) {
  Attribution::GetInstance(ApiKey()).SendEvent(EVENT_PREFIX + std::to_string(eventVal));
}

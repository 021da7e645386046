#include "game/services/AttributionManager.h"

#include <string>

#include "engine/core/Log.h"

void AttributionManager::SendAttributionEvent(int eventVal) {
  Log::Info("### attribution event level_start_" + std::to_string(eventVal) + " (not sent: no attribution service)");
}

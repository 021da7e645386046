#include "game/services/ShareManager.h"

#include "engine/core/Log.h"

void ShareManager::Share(std::string message) { StartCoroutine(_Share(std::move(message))); }

Routine ShareManager::_Share(std::string message) {
  Log::Info("### share: " + message + " (not shown: no share sheet)");
  co_return;
}

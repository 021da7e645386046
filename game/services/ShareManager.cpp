#include "game/services/ShareManager.h"

#include "engine/core/Log.h"

void ShareManager::Share(std::optional<std::string> message) {
  Log::Info("### Share (no share sheet yet): " + message.value_or(""));
}

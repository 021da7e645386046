/*
 * Shares a text after a short delay, retrying when the share sheet throws and ending in a warning
 * if the last try fails too.
 */
#include "game/services/ShareManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/ShareSheet.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/ServiceSettingData.h"

// The message is moved into the routine, which outlives this call because it waits first.
void ShareManager::Share(std::optional<std::string> message) { StartCoroutine(_Share(std::move(message))); }

Routine ShareManager::_Share(std::optional<std::string> message) {
  std::string text = message ? *message : DefaultText();
  const Status* status = RemoteDataManager::Instance() ? RemoteDataManager::Instance()->GetStatus() : nullptr;
  std::string link = status ? status->ShareLink : "";
  co_await WaitForSeconds{SHARE_DELAY};
  // Two tries with the link, then one with the text alone.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      // The first call that does not throw ends the routine; a throw leads straight to the next
      // try, without another wait.
      ShareSheet::Share(text, link);
      co_return;
    } catch (const std::exception&) {
    }
  }
  try {
    ShareSheet::Share(text);
  } catch (const std::exception& e) {
    Log::Warning(std::string("ShareManager: the share sheet could not be opened: ") + e.what());
  }
}

std::string ShareManager::DefaultText() {
  auto settings = ServiceSettingData::Load();
  std::string storeLink = settings ? settings->STORE_SHORT_LINK : "";
  return std::string(DEFAULT_TEXT) + "\t " + HASHTAG + " " + storeLink;
}

#include "game/services/LocalPushManager.h"

#include "game/core/EditorSettingData.h"
#include "game/services/LocalNotificationBridge.h"

void LocalPushManager::Awake() { LocalNotificationBridge::Initialize(); }

void LocalPushManager::OnApplicationPause(bool paused) {
  if (!paused) {
    LocalNotificationBridge::CancelAll();
    return;
  }
  // Earlier reminders are not cancelled first: every return has cleared them already.
  auto settings = EditorSettingData::Load();
  LocalNotificationBridge::Register(DELAY_TIME3, settings ? settings->PUSH_TEXT_48H : "", TITLE);
  LocalNotificationBridge::Register(DELAY_TIME7, settings ? settings->PUSH_TEXT_168H : "", TITLE);
}

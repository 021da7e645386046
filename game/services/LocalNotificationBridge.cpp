/*
 * Guards each forwarded call with a null check, so callers need not know whether Initialize has
 * run.
 */
#include "game/services/LocalNotificationBridge.h"

void LocalNotificationBridge::Initialize() {
  // A second call replaces the held service and destroys the earlier one.
  notification = LocalNotifications::Create();
  notification->Initialize();
}

bool LocalNotificationBridge::IsLocalNotificationPermitted() {
  // Before Initialize the answer is false, the same as a refusal.
  return notification && notification->IsLocalNotificationPermitted();
}

void LocalNotificationBridge::OpenAppSetting() {
  if (notification) notification->OpenAppSetting();
}

void LocalNotificationBridge::Register(int delayTime, const std::string& message, const std::string& title) {
  if (notification) notification->Register(delayTime, message, title);
}

void LocalNotificationBridge::CancelAll() {
  if (notification) notification->CancelAll();
}

#pragma once
#include <memory>
#include <string>

#include "engine/platform/LocalNotifications.h"

// The static gateway to the platform's local notifications. Every operation forwards to
// the service held in `notification`, which Initialize creates; before that they do nothing.
class LocalNotificationBridge {
 public:
  static inline std::unique_ptr<LocalNotifications> notification;

  static void Initialize();
  static bool IsLocalNotificationPermitted();
  static void OpenAppSetting();
  // Schedules one notification delayTime seconds from now.
  static void Register(int delayTime, const std::string& message, const std::string& title);
  static void CancelAll();
};

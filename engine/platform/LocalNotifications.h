#pragma once
#include <memory>
#include <string>

// The platform's local notifications: schedule a notice some seconds from now, cancel
// every one the app scheduled. A phone port implements this over the system's service;
// the desktop's is ReminderFile.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  virtual void Initialize() = 0;
  virtual bool IsLocalNotificationPermitted() = 0;
  virtual void OpenAppSetting() = 0;
  virtual void Register(int delayTime, const std::string& message, const std::string& title) = 0;
  virtual void CancelAll() = 0;

  // The back end of this platform.
  static std::unique_ptr<LocalNotifications> Create();
};

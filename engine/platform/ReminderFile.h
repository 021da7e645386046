#pragma once
#include <string>
#include <vector>

#include "engine/platform/LocalNotifications.h"

// The desktop's local notifications: the scheduled notices are kept in "reminders.json" in
// the per-app data directory, each with the wall-clock second it is due. A desktop game
// does not run while it is away, so the reminders that came due meanwhile are shown when
// it starts again (Initialize), through the desktop's notification service
// (DesktopNotifier), and leave the file; the others stay until they are cancelled. Without
// a session bus they stay in the file, with one log line. Every change rewrites the file
// crash-safe; a broken file is reported and started afresh.
class ReminderFile : public LocalNotifications {
 public:
  static constexpr const char* FILE_NAME = "reminders.json";
  static constexpr const char* APP_NAME = "Zuiketsu";

  struct Reminder {
    long long fireAt = 0;  // seconds since 1970 (UTC)
    int delay = 0;         // seconds after scheduling
    std::string title;
    std::string message;
  };

  void Initialize() override;
  bool IsLocalNotificationPermitted() override { return true; }
  void OpenAppSetting() override;
  void Register(int delayTime, const std::string& message, const std::string& title) override;
  void CancelAll() override;

  static std::string Path();
  // The reminders in the file now; none when it is missing or broken.
  static std::vector<Reminder> Pending();

 private:
  static bool Write(const std::vector<Reminder>& reminders);
};

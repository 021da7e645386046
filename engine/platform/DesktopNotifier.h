#pragma once
#include <string>

// Shows a notice on the Linux desktop at once, through the freedesktop notification
// service (org.freedesktop.Notifications on the session bus). The desktop back end of
// the local notifications (ReminderFile) hands it the reminders that came due while the
// game was away.
class DesktopNotifier {
 public:
  enum class Result { Shown, NoBus, Failed };

  // Sends one notice; `why` receives the reason when it was not shown. Without a session
  // bus address in the environment it does not try (no bus is started for it).
  static Result Show(const std::string& appName, const std::string& title, const std::string& body,
                     std::string* why = nullptr);
  // Milliseconds the service has to answer.
  static constexpr int TIMEOUT_MS = 2000;
};

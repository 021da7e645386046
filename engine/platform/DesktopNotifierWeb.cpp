// The browser build has no session bus: a reminder that came due while the game was away is
// not shown as a system notice there (the page would need the player's permission for the
// browser's notifications first), and the reminders' file goes on as on the desktop.
#include "engine/platform/DesktopNotifier.h"

DesktopNotifier::Result DesktopNotifier::Show(const std::string&, const std::string&, const std::string&,
                                              std::string* why) {
  if (why) *why = "no notification service in the browser";
  return Result::NoBus;
}

#pragma once

class AutomationDriver;

// Adds the in-house ad and the device services to the automation state (the "house" entry
// of the ads list, the last share, the pending reminders, the attribution events, the
// links opened) and their commands (share, share_fail, attribution).
void RegisterHouseAutomation(AutomationDriver& driver);

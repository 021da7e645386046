#pragma once

class AutomationDriver;

// Adds the game's part of the automation state (layer, readiness, progress, dialogs,
// analytics events) and the game's commands.
void RegisterGameAutomation(AutomationDriver& driver);

#pragma once

class AutomationDriver;
class UiSystem;

// The automation commands that act through the UI as a player would: taps, presses and
// releases through the event system, lookups of objects on screen, screenshots.
void RegisterUiCommands(AutomationDriver& driver, UiSystem& ui);

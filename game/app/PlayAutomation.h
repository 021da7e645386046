#pragma once
#include <nlohmann/json.hpp>

class AutomationDriver;

// The play screen's part of the automation: the "play" state (section shown, word
// panel, answer mark, haptic impacts) and tap_picture, which taps the shown
// illustration at a picture pixel through the same press and release as tap_at.
void RegisterPlayAutomation(AutomationDriver& driver);

// The call op "Play": selects case `case` and section `section` (0-based) and enters the
// play screen as the case list does (shown first when it is not; prepare the play
// screen, 0.1 s later switch to it).
nlohmann::json CallPlay(AutomationDriver& driver, const nlohmann::json& command);

#pragma once

class Scene;
class AutomationDriver;

// Builds the game's one scene: the manager objects every Part reaches through
// Instance(). Screens and dialogs come from the scene files once the UI is loaded.
void BuildGameScene(Scene& scene);

// Adds the game's part of the automation state (layer, readiness, progress, dialogs,
// analytics events) and the game's commands.
void RegisterGameAutomation(AutomationDriver& driver);

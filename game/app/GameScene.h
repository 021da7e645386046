#pragma once

class App;

// Builds the game's one scene: the screens and dialogs of the scene files (assets/scene/
// main.json), then the manager objects those files do not place. False when a scene file
// is broken; the loader has logged the file and the node. The content is fetched from the
// app's configured URL (when it names one).
bool BuildGameScene(App& app);

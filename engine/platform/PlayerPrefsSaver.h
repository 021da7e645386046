#pragma once
#include "engine/scene/Component.h"

// Writes the preferences when the app goes to the background and at teardown, as a
// phone engine does on its own. One of these lives on a manager object of the scene.
class PlayerPrefsSaver : public Component {
 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

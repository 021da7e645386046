#pragma once
#include <string>

#include "engine/scene/Component.h"

// Plays a sound of the sound table when the standard button on the same object is
// clicked. It hooks itself onto the button's click event when it is created; the scene
// sets soundId.
class ButtonSound : public Component {
 public:
  std::string soundId;

  void PlaySound();

 protected:
  void Awake() override;
};

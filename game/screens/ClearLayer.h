#pragma once
#include "engine/scene/Routine.h"
#include "engine/sceneio/LayoutFields.h"
#include "game/ui/LayerBase.h"

class GameObject;

// The screen after a right answer: the particle burst "clear" and its sound, then the
// opening ad (a drawn rectangle or the banner), or every Status.TrapCount result
// screens a trap pop-up TrapTime after opening. Its next button leads to the answer
// screen, and is dead from the moment a trap is due until it is closed; the trap's
// close button is dead for its first 0.5 s. The play screen switches here.
class ClearLayer : public LayerBase, public LayoutFields {
 public:
  static constexpr float READY_TRAP_DELAY = 0.5f;
  static constexpr float PARTICLE_DELAY = 0.1f;

  void Create() override;
  void Initialize() override;
  void LoadLayoutFields(FieldReader& fields) override;

  void ShowTrap();
  Routine SetReadyTrap();
  void OnPointerBtnTrapClose();
  void OnPointerClickBtnNext();

  float ParticleScale = 1;
  GameObject* _trapBg = nullptr;
  GameObject* _AD = nullptr;
  GameObject* _btnNext = nullptr;
  bool _isTrap = false;
  bool _readyTrap = false;

 protected:
  // Leaving the screen drops a trap that has not opened yet: its pop-up and close
  // button belong to this screen, so it could not be closed on another one.
  void OnDisable() override;
};

#pragma once
#include "engine/sceneio/LayoutFields.h"
#include "game/ui/LayerBase.h"

class GameObject;

// The screen after a wrong answer: its sound, then the opening ad (a drawn rectangle or
// the banner), or every Status.TrapCount result screens a trap pop-up TrapTime after
// opening. Its next button leads to the retry screen; while a trap is due and not yet
// shown it shows trap slot 0 instead. The trap closes at once. The play screen
// switches here.
class MissLayer : public LayerBase, public LayoutFields {
 public:
  void Create() override;
  void Initialize() override;
  void LoadLayoutFields(FieldReader& fields) override;

  void ShowTrap();
  void OnPointerBtnTrapClose();
  void OnPointerClickBtnNext();

  GameObject* _trapBg = nullptr;
  GameObject* _AD = nullptr;
  GameObject* _btnNext = nullptr;
  bool _isTrap = false;

 protected:
  // Leaving the screen drops a trap that has not opened yet: its pop-up and close
  // button belong to this screen, so it could not be closed on another one.
  void OnDisable() override;
};

#pragma once
#include <memory>

#include "engine/resources/Sprite.h"
#include "engine/sceneio/LayoutFields.h"
#include "game/ui/LayerBase.h"
#include "game/ui/WriteOnly.h"

// The title screen, first shown at start-up. Its start button resumes play at the case
// and section after the last one completed (through the prologue the first time); it
// also carries the one switch for all sound and the privacy and review links.
// LayerManager creates and enters it.
class TopLayer : public LayerBase, public LayoutFields {
 public:
  // Wires the four buttons on pointer-up and applies the sound switch; the base Create
  // does not run (the title fits nothing to the canvas).
  void Create() override;
  void Initialize() override;
  void LoadLayoutFields(FieldReader& fields) override;

  void CheckSound();
  // Both sound groups on or off, GameManager.IsBGM, the button's picture, and
  // "bgk_music" played once (on) or stopped (off).
  WriteOnly<bool> IsBGM{[this](bool on) { ApplySound(on); }};

  void OnPointerBtnI();
  void OnPointerBtnBGM();
  void OnPointerBtnReview();
  void OnPointerUpBtnStart();

  std::shared_ptr<Sprite> _bgmOn;
  std::shared_ptr<Sprite> _bgmOff;

 private:
  void ApplySound(bool on);
};

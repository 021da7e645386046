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
  // Until the content and the progress are ready the start button says it is loading, is
  // greyed and takes no press (no pressed look for a press that does nothing).
  void Update() override;

  void CheckSound();
  // Both sound groups on or off, GameManager.IsBGM, the button's picture, and
  // "bgk_music" played once (on) or stopped (off).
  WriteOnly<bool> IsBGM{[this](bool on) { ApplySound(on); }};

  void OnPointerBtnI();
  void OnPointerBtnBGM();
  void OnPointerBtnReview();
  void OnPointerUpBtnStart();

  // Shown on the start button while the game is not ready; its presses do nothing then.
  static constexpr const char* LOADING_TEXT = "読み込み中…";

  std::shared_ptr<Sprite> _bgmOn;
  std::shared_ptr<Sprite> _bgmOff;

 private:
  void ApplySound(bool on);
  void ShowReady(bool ready);

  int _shownReady = -1;  // what the start button shows: -1 not yet set, 0 loading, 1 ready
};

#pragma once
#include <memory>
#include <string>

#include "engine/resources/Sprite.h"
#include "engine/sceneio/LayoutFields.h"
#include "game/dialogs/PausingDialog.h"
#include "game/ui/WriteOnly.h"

// The settings dialog: a music switch over both sound groups, the store review link, the
// share sheet, the recruiting page and a close button. Opened by name from the case list,
// the play screen and the header; its close always gives input back to the play screen.
class ConfigDialog : public PausingDialog, public LayoutFields {
 public:
  void Create() override;
  // Builds the share text for the case and section selected now.
  void Initialize() override;
  void LoadLayoutFields(FieldReader& fields) override;

  // Switches music and effects, records GameManager.IsBGM, shows the matching picture on
  // "btn_music", and starts or stops "bgk_music".
  WriteOnly<bool> IsBGM{[this](bool on) { ApplyBGM(on); }};

  void OnPointerBtnBGM();
  void OnPointerBtnReview();
  void OnPointerBtnShare();
  void OnPointerBtnRecruit();
  void OnPointerClickBtnClose();

  std::shared_ptr<Sprite> _bgmOn, _bgmOff;
  std::string _shareText;

 private:
  void ApplyBGM(bool on);
};

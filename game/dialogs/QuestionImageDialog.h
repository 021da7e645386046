#pragma once
#include <memory>

#include "engine/resources/Sprite.h"
#include "engine/sceneio/LayoutFields.h"
#include "game/dialogs/PausingDialog.h"

class Image;

// The question picture of the section being played, opened after the question text when
// the question dialog is set to. Its close button reads as the way to answer: look at
// the scene for a tap section, enter the word for a word-entry section.
class QuestionImageDialog : public PausingDialog, public LayoutFields {
 public:
  void Create() override;
  void Initialize() override;
  void OnPointerClickBtnClose();
  void LoadLayoutFields(FieldReader& fields) override;

  std::shared_ptr<Sprite> _etokiCloseSplite;
  std::shared_ptr<Sprite> _mojiireCloseSprite;

 private:
  void FitPicture();

  Image* _image = nullptr;
  Vector2 _pictureBox;
  Image* _closeImage = nullptr;
};

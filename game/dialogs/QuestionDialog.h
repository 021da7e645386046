#pragma once
#include "engine/sceneio/LayoutFields.h"
#include "game/dialogs/PausingDialog.h"

class ScrollRect;
class Text;

// The question text of the section being played, opened by the play screen whenever a
// question starts and from its question button. With _isQuestionImage its close goes
// on to the question picture.
class QuestionDialog : public PausingDialog, public LayoutFields {
 public:
  void Create() override;
  void Initialize() override;
  void OnPointerClickBtnClose();
  void LoadLayoutFields(FieldReader& fields) override;

  bool _isQuestionImage = false;

 private:
  Text* _questionText = nullptr;
  ScrollRect* _textScroll = nullptr;
};

#include "game/dialogs/QuestionDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/Section.h"
#include "game/dialogs/CurrentSection.h"
#include "game/ui/UIManager.h"

void QuestionDialog::LoadLayoutFields(FieldReader& fields) { fields.Read("_isQuestionImage", _isQuestionImage); }

void QuestionDialog::Create() {
  DialogBase::Create();
  GameObject* text = gameObject()->Find("explane/Text");
  GameObject* scroll = gameObject()->Find("explane");
  _questionText = text ? text->GetComponent<Text>() : nullptr;
  _textScroll = scroll ? scroll->GetComponent<ScrollRect>() : nullptr;
  SetPointerClick("btn_close", [this] { OnPointerClickBtnClose(); });
}

void QuestionDialog::Initialize() {
  DialogBase::Initialize();
  const Section* section = CurrentSection::Get();
  if (_questionText) _questionText->text = section ? section->Question : "";
  if (_textScroll) _textScroll->SetVerticalNormalizedPosition(1);
}

void QuestionDialog::OnPointerClickBtnClose() {
  CloseAndResume([this] {
    if (!_isQuestionImage) return;
    if (auto* ui = UIManager::Instance()) ui->ShowDialog("QuestionImageDialog");
  });
}

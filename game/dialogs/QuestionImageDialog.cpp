#include "game/dialogs/QuestionImageDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/ui/Image.h"
#include "game/content/ContentPicture.h"
#include "game/core/GameManager.h"
#include "game/content/Section.h"
#include "game/dialogs/CurrentSection.h"
#include "game/screens/PlayLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UIManager.h"

void QuestionImageDialog::LoadLayoutFields(FieldReader& fields) {
  fields.Read("_etokiCloseSplite", _etokiCloseSplite);
  fields.Read("_mojiireCloseSprite", _mojiireCloseSprite);
}

void QuestionImageDialog::Create() {
  DialogBase::Create();
  GameObject* summary = gameObject()->Find("summary");
  GameObject* close = gameObject()->Find("btn_close");
  _image = summary ? summary->GetComponent<Image>() : nullptr;
  _closeImage = close ? close->GetComponent<Image>() : nullptr;
  if (_image) _pictureBox = _image->transform().size();
  SetPointerClick("btn_close", [this] { OnPointerClickBtnClose(); });
}

void QuestionImageDialog::Initialize() {
  DialogBase::Initialize();
  if (auto* gm = GameManager::Instance()) gm->isPlaying = false;
  if (auto* ui = UIManager::Instance()) ui->DialogDispTime = 0.5f;
  const Section* section = CurrentSection::Get();
  if (_image) {
    auto path = section ? ContentPicture::ResourcePath(ContentPicture::QUESTION_FOLDER, section->QuestionImage)
                        : std::nullopt;
    if (path)
      _image->SetSprite(*path);
    else
      _image->SetSprite(std::shared_ptr<Sprite>());
    FitPicture();
  }
  if (!_closeImage) return;
  _closeImage->SetSprite(_etokiCloseSplite);
  auto* layers = LayerManager::Instance();
  auto* play = layers ? dynamic_cast<PlayLayer*>(layers->GetLayer("PlayLayer")) : nullptr;
  if (play && play->_isMojiire && section && !section->Correct.empty()) _closeImage->SetSprite(_mojiireCloseSprite);
}

void QuestionImageDialog::FitPicture() {
  // Tap sections' pictures are wider than the word sections' square ones: fit either
  // into the layout's box without distorting it.
  auto sprite = _image->sprite();
  Vector2 px = sprite ? sprite->pixelSize() : Vector2{};
  if (px.x <= 0 || px.y <= 0) return;
  float k = std::min(_pictureBox.x / px.x, _pictureBox.y / px.y);
  _image->transform().SetSize({px.x * k, px.y * k});
}

void QuestionImageDialog::OnPointerClickBtnClose() { CloseAndResume(); }

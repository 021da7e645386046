#include "game/dialogs/PoraDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/ContentPicture.h"
#include "game/content/Data.h"
#include "game/dialogs/CurrentSection.h"

void PoraDialog::Create() {
  DialogBase::Create();
  SetPointerClick("btn_close", [this] { OnPointerClickBtnClose(); });
}

void PoraDialog::Initialize() {
  DialogBase::Initialize();
  GameObject* summary = gameObject()->Find("summary");
  _stageImage = summary ? summary->GetComponent<Image>() : nullptr;
  SetStageImage();
}

void PoraDialog::SetStageImage() {
  if (!_stageImage) return;
  const Data* data = CurrentSection::Case();
  auto path = data ? ContentPicture::ResourcePath(ContentPicture::STAGE_FOLDER, data->IllustSub) : std::nullopt;
  if (path)
    _stageImage->SetSprite(*path);
  else
    _stageImage->SetSprite(std::shared_ptr<Sprite>());
}

void PoraDialog::OnPointerClickBtnClose() { CloseAndResume(); }

/*
 * Connects the buttons of the settings dialog to their actions. The music button assigns the
 * negated flag to IsBGM, whose setter runs ApplyBGM, so sound, game state and picture change
 * together. The share text is prepared in Initialize, so the share button uses the case and
 * section that were selected at that moment.
 */
#include "game/dialogs/ConfigDialog.h"

#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/ui/Image.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/EditorSettingData.h"
#include "game/core/GameManager.h"
#include "game/dialogs/CurrentSection.h"
#include "game/services/ShareManager.h"
#include "game/services/ShareText.h"
#include "game/ui/SoundManager.h"

void ConfigDialog::LoadLayoutFields(FieldReader& fields) {
  fields.Read("_bgmOn", _bgmOn);
  fields.Read("_bgmOff", _bgmOff);
}

void ConfigDialog::Create() {
  Hide();
  // The handlers capture this, so they must not run after the dialog is destroyed.
  SetPointerClick("btn_close", [this] { OnPointerClickBtnClose(); });
  SetPointerClick("btn_recruit", [this] { OnPointerBtnRecruit(); });
  SetPointerClick("btn_review", [this] { OnPointerBtnReview(); });
  SetPointerClick("btn_music", [this] { OnPointerBtnBGM(); });
  SetPointerClick("btn_share", [this] { OnPointerBtnShare(); });
}

void ConfigDialog::Initialize() {
  DialogBase::Initialize();
  auto settings = EditorSettingData::Load();
  auto* gm = GameManager::Instance();
  // On the case list this is the case tapped last, locked or not, and its first section.
  const Data* data = CurrentSection::Case();
  // Missing settings, case or game manager are replaced by an empty text or section 0, so the
  // share text is built in any case.
  _shareText = ShareText::Format(settings ? settings->SHARE_TEXT : "", data ? data->StageName : "",
                                 gm ? gm->CurrentSection : 0);
}

// Each step is skipped on its own when its object is missing: without a SoundManager the flag and
// the picture still change. Playback starts only after the sound groups have been switched on.
void ConfigDialog::ApplyBGM(bool on) {
  auto* sound = SoundManager::Instance();
  if (sound) {
    sound->SetSoundTypeOnOff(SoundType::Music, on);
    sound->SetSoundTypeOnOff(SoundType::SoundEffect, on);
  }
  if (auto* gm = GameManager::Instance()) gm->IsBGM = on;
  if (GameObject* button = gameObject()->Find("btn_music"))
    if (auto* image = button->GetComponent<Image>()) image->SetSprite(on ? _bgmOn : _bgmOff);
  if (!sound) return;
  if (on)
    sound->Play("bgk_music");
  else
    sound->Stop("bgk_music");
}

void ConfigDialog::OnPointerBtnBGM() {
  // The flag kept in GameManager decides the new state, so without a manager the click does
  // nothing.
  if (auto* gm = GameManager::Instance()) IsBGM = !gm->IsBGM;
}

void ConfigDialog::OnPointerBtnReview() {
  auto* content = RemoteDataManager::Instance();
  // Without content or a status there is no link to open, and the click is ignored.
  const Status* status = content ? content->GetStatus() : nullptr;
  if (status) UrlOpener::Open(status->ShareLink);
}

void ConfigDialog::OnPointerBtnShare() {
  if (auto* share = ShareManager::Instance()) share->Share(_shareText);
}

void ConfigDialog::OnPointerBtnRecruit() {
  auto settings = EditorSettingData::Load();
  if (settings) UrlOpener::Open(settings->RECRUIT_URL);
}

void ConfigDialog::OnPointerClickBtnClose() { CloseAndResume(); }

/*
 * Runs the title: its buttons, the sound switch and the start of play. Update watches
 * GameManager's LoadDone and redraws the start button only when the answer changes. Sound changes
 * go through an assignment to IsBGM, which calls ApplySound to bring the sound groups,
 * GameManager, the button picture and the music into step. Start copies the saved position into
 * the current selection, then opens play or the tutorial.
 */
#include "game/screens/TopLayer.h"

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/CustomClickEvent.h"
#include "game/content/RemoteDataManager.h"
#include "game/content/Status.h"
#include "game/core/EditorSettingData.h"
#include "game/core/GameManager.h"
#include "game/screens/PlayEntry.h"
#include "game/ui/LayerManager.h"
#include "game/ui/SoundManager.h"

namespace {
void PlayClick() {
  if (auto* s = SoundManager::Instance()) s->Play("btn_click");
}

// An empty address is not passed to the opener. Either failure is only logged, with `what` naming
// the link.
void OpenLink(const std::string& url, const char* what) {
  if (url.empty() || !UrlOpener::Open(url)) Log::Warning(std::string("TopLayer: no usable ") + what + " address");
}
}  // namespace

void TopLayer::LoadLayoutFields(FieldReader& f) {
  f.Read("_bgmOn", _bgmOn);
  f.Read("_bgmOff", _bgmOff);
}

void TopLayer::Create() {
  SetPointerUp("btn_start", [this] { OnPointerUpBtnStart(); });
  SetPointerUp("btn_i", [this] { OnPointerBtnI(); });
  SetPointerUp("btn_music", [this] { OnPointerBtnBGM(); });
  SetPointerUp("btn_review", [this] { OnPointerBtnReview(); });
  CheckSound();
}

void TopLayer::Initialize() {
  LayerBase::Initialize();
  if (auto* gm = GameManager::Instance()) {
    gm->CheckNetwork();
    gm->ShowBanner();
  }
}

void TopLayer::Update() {
  // No game manager counts as not ready, so the button stays in its loading look.
  auto* gm = GameManager::InstanceOrNull();
  bool ready = gm && gm->LoadDone;
  // _shownReady starts at -1, which equals neither 0 nor 1, so the first update always draws the
  // button.
  if (int(ready) != _shownReady) ShowReady(ready);
}

void TopLayer::ShowReady(bool ready) {
  // Recorded before the lookup, so a scene without the button is not searched again on each
  // update.
  _shownReady = ready;
  GameObject* button = gameObject()->Find("btn_start");
  if (!button) return;
  if (auto* image = button->GetComponent<Image>()) image->color = ready ? Color{1, 1, 1, 1} : Color{0.62f, 0.62f, 0.66f, 1};
  if (auto* press = button->GetComponent<CustomClickEvent>()) press->SetEnabled(ready);
  GameObject* label = button->Find("txt_start");
  if (auto* text = label ? label->GetComponent<Text>() : nullptr) {
    text->text = ready ? "スタート" : LOADING_TEXT;
    text->fontSize = ready ? 48 : 36;
  }
}

void TopLayer::CheckSound() {
  auto* gm = GameManager::Instance();
  if (!gm) return;
  // The title is created at start-up, before the progress is loaded, while IsBGM still
  // holds its start-up default. The sound manager has read its saved switches by then,
  // and both always move together: take the saved state, so a muted game stays muted.
  if (auto* sound = SoundManager::Instance()) gm->IsBGM = sound->IsMusicOn();
  // This assignment does the work: it runs ApplySound, which also sets the picture and starts or
  // stops the music.
  IsBGM = gm->IsBGM;
}

// The groups are switched before "bgk_music" is played, so it starts under the new setting.
// Without a sound manager the flag and the picture still change.
void TopLayer::ApplySound(bool on) {
  auto* sound = SoundManager::Instance();
  if (sound) {
    sound->SetSoundTypeOnOff(SoundType::Music, on);
    sound->SetSoundTypeOnOff(SoundType::SoundEffect, on);
  }
  if (auto* gm = GameManager::Instance()) gm->IsBGM = on;
  GameObject* button = gameObject()->Find("btn_music");
  if (auto* image = button ? button->GetComponent<Image>() : nullptr)
    image->SetSprite(on ? _bgmOn : _bgmOff);
  else
    Log::Error("TopLayer: no image \"btn_music\"");
  if (!sound) return;
  if (on)
    sound->Play("bgk_music");
  else
    sound->Stop("bgk_music");
}

void TopLayer::OnPointerBtnI() {
  PlayClick();
  auto settings = EditorSettingData::Load();
  // Missing settings become an empty address, which OpenLink turns into a warning.
  OpenLink(settings ? settings->PRIVACY_POLICY : "", "privacy policy");
}

void TopLayer::OnPointerBtnBGM() {
  auto* gm = GameManager::Instance();
  // The present state is read from GameManager because this class's own IsBGM can only be written.
  if (gm) IsBGM = !gm->IsBGM;
}

void TopLayer::OnPointerBtnReview() {
  PlayClick();
  auto* content = RemoteDataManager::Instance();
  const Status* status = content ? content->GetStatus() : nullptr;
  OpenLink(status ? status->ShareLink : "", "store page");
}

void TopLayer::OnPointerUpBtnStart() {
  // Checked here as well as through the disabled button, so a call from code cannot start early
  // either.
  auto* gm = GameManager::Instance();
  // Before the content and the progress are ready there is nothing to resume.
  if (!gm || !gm->LoadDone) return;
  PlayClick();
  // The selection is filled before play or the tutorial opens and before the play event is sent.
  gm->SelectStageNumber = gm->LastCompletedLevel;
  gm->CurrentSection = gm->LastCompletedSection;
  gm->SelectStageName = std::to_string(gm->LastCompletedLevel);
  // The tutorial opens only when useTutorial is set and Tutorial is still false; each other
  // combination goes straight to play.
  if (!gm->useTutorial || gm->Tutorial) {
    PlayEntry::Start(*this);
  } else if (auto* layers = LayerManager::Instance()) {
    layers->SetLayer("TutorialLayer");
  }
  // Reached on both paths, so the flag and the two events do not depend on whether the tutorial
  // was opened.
  gm->IsFirstOpen = true;
  gm->SendAnalyticsEvent("Stage_Select");
  PlayEntry::SendPlayEvent();
}

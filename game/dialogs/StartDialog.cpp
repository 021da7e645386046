#include "game/dialogs/StartDialog.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/screens/PlayLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UIManager.h"

void StartDialog::Create() { DialogBase::Create(); }

void StartDialog::Initialize() {
  DialogBase::Initialize();
  Invoke("SetIsQuestion", SHOW_TIME, [this] { SetIsQuestion(); });
}

void StartDialog::SetIsQuestion() {
  Hide();
  if (auto* gm = GameManager::Instance()) gm->isPlaying = true;
  auto openQuestion = [] {
    auto* layers = LayerManager::Instance();
    if (auto* play = layers ? dynamic_cast<PlayLayer*>(layers->GetLayer("PlayLayer")) : nullptr) play->ShowQuestion();
  };
  auto* ui = UIManager::Instance();
  Image* fade = ui ? ui->OverFade : nullptr;
  if (!fade) {
    openQuestion();
    return;
  }
  Tweens::NewSequence(this)
      .Append(UiTweens::Fade(*fade, 0, 0.3f))
      .AppendCallback([fade, openQuestion] {
        fade->SetEnabled(false);
        openQuestion();
      });
}

#include "game/dialogs/PausingDialog.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"

void PausingDialog::SetIsPlaying() {
  if (auto* gm = GameManager::Instance()) gm->isPlaying = true;
}

void PausingDialog::CloseAndResume(std::function<void()> afterFade) {
  Invoke("SetIsPlaying", 0.5f, [this] { SetIsPlaying(); });
  Hide();
  auto* ui = UIManager::Instance();
  Image* fade = ui ? ui->OverFade : nullptr;
  if (!fade) {
    if (afterFade) afterFade();
    return;
  }
  Tweens::NewSequence(this)
      .Append(UiTweens::Fade(*fade, 0, 0.3f))
      .AppendCallback([fade, afterFade] {
        fade->SetEnabled(false);
        if (afterFade) afterFade();
      });
}

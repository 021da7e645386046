#include "game/dialogs/TrapDialog.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UIManager.h"

void TrapDialog::Create() {
  DialogBase::Create();
  SetPointerClick("btn_close", [this] { OnPointerClickBtnClose(); });
}

void TrapDialog::OnPointerClickBtnClose() {
  auto* ui = UIManager::Instance();
  if (!ui) return;
  ui->IsTrapDialog = false;
  if (Image* fade = ui->OverFade)
    Tweens::NewSequence(fade)
        .Append(UiTweens::Fade(*fade, 0, 0.3f))
        .AppendCallback([fade] { fade->SetEnabled(false); });
}

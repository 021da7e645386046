#include "game/ui/Header.h"

#include "engine/ui/Text.h"
#include "game/ads/MaxAdManager.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

namespace {
void PlayClick() {
  if (auto* sound = SoundManager::Instance()) sound->Play("btn_click");
}
}  // namespace

void Header::Create() {
  DialogBase::Create();
  SetPointerClick("btn_list", [this] { OnClickList(); });
  SetPointerClick("btn_back", [this] { OnClickBack(); });
  // The special button has nothing behind it yet: it answers with its press and sound only.
  SetPointerClick("btn_special", [] { PlayClick(); });
  SetPointerClick("btn_config", [this] { OnClickConfig(); });
  SetPointerClick("bg_key/Button", [this] { OnClickKey(); });
}

void Header::OnClickList() {
  if (auto* gm = GameManager::Instance()) {
    ++gm->InterstitialCount;
    const Status* status = RemoteDataManager::Instance() ? RemoteDataManager::Instance()->GetStatus() : nullptr;
    // The counter is not reset here: once at the threshold every press asks again,
    // until the answer or retry screen resets it.
    if (status && gm->InterstitialCount >= status->InterstitialCount)
      if (auto* ads = MaxAdManager::Instance()) ads->ShowInterstitial();
  }
  if (auto* layers = LayerManager::Instance()) layers->ChangeLayer("ListLayer", true);
}

void Header::OnClickBack() {
  if (BackCallback) BackCallback();
}

void Header::OnClickConfig() {
  auto* ui = UIManager::Instance();
  if (!ui) return;
  ui->DialogDispTime = 0.5f;
  ui->ShowDialog("ConfigDialog");
}

void Header::OnClickKey() {
  // The game has no key screen and no keys to earn: hiding the header and asking for a
  // screen that does not exist left the player without a header and the counter with a
  // clipped offer. The button answers with its press and sound; the header stays.
  PlayClick();
}

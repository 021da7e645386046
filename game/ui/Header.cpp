#include "game/ui/Header.h"

#include "engine/ui/Text.h"
#include "game/ads/MaxAdManager.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UIManager.h"

void Header::Create() {
  DialogBase::Create();
  SetPointerClick("btn_list", [this] { OnClickList(); });
  SetPointerClick("btn_back", [this] { OnClickBack(); });
  SetPointerClick("btn_special", [] {});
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
  auto* ui = UIManager::Instance();
  if (ui) {
    ui->IsHeader = false;
    if (ui->KeyText) ui->KeyText->text = "動画を見て増やしますか";
  }
  // There is no key screen among the layers: SetLayer logs that and keeps the screen.
  if (auto* layers = LayerManager::Instance()) layers->SetLayer("KeyLayer");
}

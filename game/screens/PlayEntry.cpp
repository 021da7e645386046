#include "game/screens/PlayEntry.h"

#include "engine/tween/Tweens.h"
#include "game/content/ContentPictures.h"
#include "game/core/GameManager.h"
#include "game/ui/LayerManager.h"

namespace {
constexpr float PREPARE_TIME = 0.1f;

// SelectStageName is the case index as decimal text; anything else counts as the number.
int StageNumber(const GameManager& gm) {
  try {
    return std::stoi(gm.SelectStageName);
  } catch (const std::exception&) {
    return gm.SelectStageNumber;
  }
}
}  // namespace

void PlayEntry::AppendTo(Sequence& seq) {
  seq.AppendCallback([] {
       if (auto* layers = LayerManager::Instance()) layers->PreInitialize("PlayLayer");
     })
      .AppendInterval(PREPARE_TIME)
      .AppendCallback([] {
        auto* gm = GameManager::Instance();
        if (gm) gm->IsRetry = false;
        // A case whose pictures have not arrived is not played blind: the case list shows it locked.
        bool playable = !gm || ContentPictures::CasePlayable(StageNumber(*gm));
        if (auto* layers = LayerManager::Instance()) layers->SetLayer(playable ? "PlayLayer" : "StageSelectLayer");
      });
}

void PlayEntry::Start(Component& owner) {
  auto seq = Tweens::NewSequence(owner);
  AppendTo(seq);
}

std::string PlayEntry::PlayEventName() {
  auto* gm = GameManager::Instance();
  if (!gm) return "Play_";
  // SelectStageName "4" with CurrentSection 0 gives "Play_5_1".
  return "Play_" + std::to_string(StageNumber(*gm) + 1) + "_" + std::to_string(gm->CurrentSection + 1);
}

void PlayEntry::SendPlayEvent() {
  if (auto* gm = GameManager::Instance()) gm->SendAnalyticsEvent(PlayEventName());
}

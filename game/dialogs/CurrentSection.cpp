/*
 * Resolves the indices held by GameManager to the case and section they select, giving null when a
 * manager is missing or an index is out of range. Get builds on Case, so a bad case index ends the
 * lookup before any section is touched.
 */
#include "game/dialogs/CurrentSection.h"

#include "engine/core/Log.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"

const Data* CurrentSection::Case() {
  auto* content = RemoteDataManager::Instance();
  auto* gm = GameManager::Instance();
  if (!content || !gm) return nullptr;
  const auto& cases = content->GetData();
  // The size is cast so that both sides are signed; with an empty list even index 0 is refused.
  if (gm->SelectStageNumber < 0 || gm->SelectStageNumber >= static_cast<int>(cases.size())) {
    Log::Error("CurrentSection: no case " + std::to_string(gm->SelectStageNumber));
    return nullptr;
  }
  return &cases[gm->SelectStageNumber];
}

const Section* CurrentSection::Get() {
  const Data* data = Case();
  auto* gm = GameManager::Instance();
  if (!data || !gm) return nullptr;
  if (gm->CurrentSection < 0 || gm->CurrentSection >= static_cast<int>(data->Section.size())) {
    Log::Error("CurrentSection: no section " + std::to_string(gm->CurrentSection));
    return nullptr;
  }
  return &data->Section[gm->CurrentSection];
}

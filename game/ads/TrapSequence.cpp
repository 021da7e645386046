/*
 * Clears the normal rectangles before the trap one is drawn. HideBanner also clears ShownBanner,
 * so a banner that loads later stays hidden too.
 */
#include "game/ads/TrapSequence.h"

#include "engine/scene/GameObject.h"
#include "game/ads/MaxAdManager.h"
#include "game/ads/RectangleAds.h"
#include "game/core/GameManager.h"

int TrapSequence::Show(GameObject* trapBackground) {
  if (trapBackground) trapBackground->SetActive(true);
  if (auto* gm = GameManager::Instance()) gm->HideRectangle();
  int slot = RectangleAds::ShowDrawnTrapRectangle();
  if (auto* ads = MaxAdManager::Instance()) ads->HideBanner();
  return slot;
}

#include "game/ads/RectangleManagers.h"
#include "game/core/GameManager.h"

void GameManager::HideRectangle() {
  if (auto* m = RectangleManager::Instance()) m->HideRectangle();
  if (auto* m = RectangleManager2nd::Instance()) m->HideRectangle();
  if (auto* m = RectangleManager3rd::Instance()) m->HideRectangle();
  if (auto* m = RectangleManager4th::Instance()) m->HideRectangle();
  if (auto* m = RectangleManager5th::Instance()) m->HideRectangle();
  if (auto* m = AdgRectangleManager::Instance()) m->HideADGRectangle();
}

void GameManager::HideTrapRectangle() {
  if (auto* m = TrapRectangleManager::Instance()) m->HideRectangle();
  if (auto* m = TrapRectangleManager2nd::Instance()) m->HideRectangle();
  if (auto* m = TrapRectangleManager3rd::Instance()) m->HideRectangle();
  if (auto* m = TrapRectangleManager4th::Instance()) m->HideRectangle();
  if (auto* m = TrapRectangleManager5th::Instance()) m->HideRectangle();
  if (auto* m = AdgRectangleManager::Instance()) m->HideADGRectangle();
}

#include "game/ads/RectangleAds.h"

#include "game/ads/RectangleManagers.h"
#include "game/core/GameManager.h"

namespace {
template <class M>
void Show() {
  if (auto* m = M::Instance()) m->ShowRectangle();
}

template <class M>
void HideIfShown() {
  if (auto* m = M::Instance(); m && m->IsShown()) m->HideRectangle();
}

// A screen shows the slot it drew and no other: a rectangle still up from the screen
// before (the missed screen's stays on into the retry screen) or from the miss screen's
// early trap slot 0 sits in the same place, and the older view can be drawn over the new
// one. The other slots of the same kind are hidden first, the drawn one is left as it is.
template <class M0, class M1, class M2, class M3, class M4>
void ShowOf(int slot, int adgType) {
  if (slot != 0) HideIfShown<M0>();
  if (slot != 1) HideIfShown<M1>();
  if (slot != 2) HideIfShown<M2>();
  if (slot != 3) HideIfShown<M3>();
  if (slot != 4) HideIfShown<M4>();
  if (slot >= 0 && slot <= 4)
    if (auto* adg = AdgRectangleManager::Instance()) adg->HideADGRectangle();
  switch (slot) {
    case 0: Show<M0>(); break;
    case 1: Show<M1>(); break;
    case 2: Show<M2>(); break;
    case 3: Show<M3>(); break;
    case 4: Show<M4>(); break;
    default:
      if (auto* adg = AdgRectangleManager::Instance()) adg->ShowADGRectangle(adgType);
      break;
  }
}
}  // namespace

int RectangleAds::ShowDrawnRectangle() {
  GameManager* gm = GameManager::Instance();
  // Nothing is drawn without a GameManager; the 0 returned then equals the first slot's number.
  if (!gm) return 0;
  int slot = gm->checkRectangleAdPercent(false);
  gm->CurrentRectangle = slot;
  ShowSlot(slot, false);
  return slot;
}

int RectangleAds::ShowDrawnTrapRectangle() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return 0;
  int slot = gm->checkRectangleAdPercent(true);
  gm->CurrentTrapRectangle = slot;
  ShowSlot(slot, true);
  return slot;
}

void RectangleAds::ShowSlot(int slot, bool trap) {
  if (trap)
    ShowOf<TrapRectangleManager, TrapRectangleManager2nd, TrapRectangleManager3rd, TrapRectangleManager4th,
           TrapRectangleManager5th>(slot, 1);
  else
    ShowOf<RectangleManager, RectangleManager2nd, RectangleManager3rd, RectangleManager4th, RectangleManager5th>(slot, 0);
}

/*
 * Chooses a rectangle ad slot by weighted draw, shows the banner, hides the rectangles and
 * measures layout rectangles. For a draw, checkRectangleAdPercent takes the normal or trap weights
 * from the status block, and RectangleSlotFor turns a number from 1 to 100 into a slot.
 */
#include <cstdint>
#include <random>

#include "engine/scene/GameObject.h"
#include "game/ads/MaxAdManager.h"
#include "game/ads/RectangleManagers.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"

void GameManager::ShowBanner() {
  if (auto* ads = MaxAdManager::Instance()) {
    ads->ShownBanner = true;
    ads->ShowBanner();
  }
}

// With weights 50, 30, 20, 0, 0, 0 the ranges are 50 to 80 for slot 1 and 80 to 100 for slot 2. So
// 49 stays at slot 0, 50 gives slot 1, and 80 fits both and gives slot 2.
int GameManager::RectangleSlotFor(const int64_t (&w)[6], int b) {
  int result = 0;
  int64_t lo = w[0];
  for (int k = 1; k <= 5; ++k) {
    // Weights from the server are percentages; absurd ones saturate instead of wrapping.
    int64_t hi;
    if (__builtin_add_overflow(lo, w[k], &hi)) hi = w[k] > 0 ? INT64_MAX : INT64_MIN;
    // A zero weight leaves lo equal to hi, and without the first test a b of just that value would
    // pick the empty slot.
    if (w[k] != 0 && lo <= b && b <= hi) result = k;
    lo = hi;
  }
  return result;
}

int GameManager::checkRectangleAdPercent(bool trapFlag) {
  int64_t w[6] = {0, 0, 0, 0, 0, 0};
  const Status* s = RemoteDataManager::Instance() ? RemoteDataManager::Instance()->GetStatus() : nullptr;
  if (!s) {
    Log::Error("GameManager: no status block for the rectangle draw; slot 0");
    return 0;
  }
  if (trapFlag) {
    const int64_t t[6] = {s->TrapAdmobRatio1, s->TrapAdmobRatio2, s->TrapAdmobRatio3,
                          s->TrapAdmobRatio4, s->TrapAdmobRatio5, s->TrapAdgRatio};
    std::copy(std::begin(t), std::end(t), w);
  } else {
    const int64_t n[6] = {s->AdmobRatio1, s->AdmobRatio2, s->AdmobRatio3, s->AdmobRatio4, s->AdmobRatio5, s->AdgRatio};
    std::copy(std::begin(n), std::end(n), w);
  }
  static std::mt19937 random{std::random_device{}()};
  int b = std::uniform_int_distribution<int>(0, 99)(random) + 1;
  return RectangleSlotFor(w, b);
}

namespace {
// The comma fold runs left to right, so the managers are hidden in the order of the template
// arguments.
template <class... Managers>
void HideEach() {
  (
      [] {
        if (auto* m = Managers::Instance()) m->HideRectangle();
      }(),
      ...);
  if (auto* adg = AdgRectangleManager::Instance()) adg->HideADGRectangle();
}
}  // namespace

void GameManager::HideRectangle() {
  HideEach<RectangleManager, RectangleManager2nd, RectangleManager3rd, RectangleManager4th, RectangleManager5th>();
}

void GameManager::HideTrapRectangle() {
  HideEach<TrapRectangleManager, TrapRectangleManager2nd, TrapRectangleManager3rd, TrapRectangleManager4th,
           TrapRectangleManager5th>();
}

Vector2 GameManager::GetRectSize(const RectTransform& rect) {
  // A parent counts only when it is itself a layout rectangle, not the scene's root.
  GameObject* owner = rect.gameObject();
  GameObject* parentObject = owner ? owner->parent() : nullptr;
  // Also ends the recursion below, which climbs one parent at a time.
  if (!parentObject || !parentObject->parent()) return rect.size();
  const RectTransform& parent = parentObject->transform();
  if (parent.anchorMin == parent.anchorMax) return parent.sizeDelta;
  Vector2 p = GetRectSize(parent);
  Vector2 d = rect.anchorMax - rect.anchorMin;
  // With p at 400 by 200, anchors spanning 1 by 0.5 and a sizeDelta of -20 by 10, the result is
  // 380 by 110.
  return {p.x * d.x + rect.sizeDelta.x, p.y * d.y + rect.sizeDelta.y};
}

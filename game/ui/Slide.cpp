#include "game/ui/Slide.h"

#include <map>

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"

Tween Slide::LocalY(RectTransform& rect, float y, float seconds) {
  // Handles stay safe to kill after their tween has ended, also when the panel is gone.
  static std::map<const RectTransform*, Tween> running;
  auto it = running.find(&rect);
  if (it != running.end()) it->second.Kill();
  Tween t = Tweens::LocalMoveY(rect, y, seconds);
  running[&rect] = t;
  return t;
}

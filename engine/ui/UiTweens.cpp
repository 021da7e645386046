/*
 * Builds alpha tweens whose callbacks test a Ref to the target on each call: once it is empty,
 * setters do nothing and getters return the last colour read, or 0 for a group.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

Tween UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
  Ref<Graphic> g(&graphic);
  Color last = graphic.color;
  return Tweens::Fade(
      graphic, [g, last]() mutable { return g ? (last = g->color) : last; },
      [g](Color c) {
        if (g) g->color = c;
      },
      endAlpha, duration);
}

Tween UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
  Ref<CanvasGroup> g(&group);
  return Tweens::To(
      group, [g] { return g ? g->alpha : 0.0f; },
      [g](float a) {
        if (g) g->alpha = a;
      },
      endAlpha, duration);
}

#pragma once
#include "tween/Tweens.h"
#include "ui/Graphic.h"

// Alpha tweens of a UI element for the screen framework: only the alpha changes (the
// colour is re-read on every step) and the tween stops with the element.
class GraphicFade {
 public:
  static Tween To(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Tweens::Fade([g] { return g->color; }, [g](Color c) { g->color = c; }, alpha, duration).SetTarget(g);
  }
  // Sets the alpha at once, leaving the tint.
  static void Set(Graphic& graphic, float alpha) { graphic.color.a = alpha; }
};

#pragma once
#include "engine/scene/Scene.h"

// Whole frames of 1/60 s on the virtual clock, as the app steps them in automation.
inline void StepFrames(Scene& scene, int n = 1) {
  for (int i = 0; i < n; ++i) scene.Frame(1.0f / 60);
}

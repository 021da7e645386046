#pragma once
#include <memory>

#include "engine/app/UiSystem.h"
#include "engine/scene/Scene.h"

// An offscreen UI system of the given size in pixels, attached to scene: what a test sees
// is what a player would see in a window of that size.
inline std::unique_ptr<UiSystem> AttachHeadlessUi(Scene& scene, int width, int height) {
  UiSystem::Options o;
  o.width = width;
  o.height = height;
  o.offscreen = true;
  auto ui = std::make_unique<UiSystem>(o);
  ui->Attach(scene);
  return ui;
}

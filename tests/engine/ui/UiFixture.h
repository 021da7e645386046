#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/UiSystem.h"
#include "engine/automation/UiProbe.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/sceneio/SceneLoader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerInput.h"
#include "tests/support/Frames.h"
#include "tests/support/HeadlessUi.h"

// A scene with its tween manager and an offscreen UI system of a given size, the real
// assets, and the log lines written while the test runs.
struct UiFixture : ::testing::Test {
  std::unique_ptr<Scene> scene;
  std::unique_ptr<TweenManager> tweens;
  std::unique_ptr<UiSystem> ui;
  std::unique_ptr<UiProbe> probe;  // finds and taps as the automation does
  std::vector<std::string> logs;
  int sink = 0;

  void SetUp() override {
    Time::Reset();
    Input::Reset();
    Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/assets");
    SceneLoader::ClearTemplates();
    sink = Log::AddSink([this](LogLevel level, const std::string& line) {
      if (level != LogLevel::Info) logs.push_back(line);
    });
  }
  void TearDown() override {
    Log::RemoveSink(sink);
    probe.reset();
    ui.reset();
    tweens.reset();
    scene.reset();
  }
  void Start(int width, int height) {
    scene = std::make_unique<Scene>();
    tweens = std::make_unique<TweenManager>(*scene);
    ui = AttachHeadlessUi(*scene, width, height);
    probe = std::make_unique<UiProbe>(*ui->input());
  }
  void Frames(int n = 1) {
    StepFrames(*scene, n);
  }
  // Pixel of the last frame at window pixel (x, y from the top-left) as 0xRRGGBB.
  unsigned Pixel(int x, int y) {
    SDL_Surface* s = ui->target().ReadPixels();
    if (!s) return 0xFFFFFFFF;
    Uint32 v = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
    SDL_FreeSurface(s);
    return v & 0xFFFFFF;
  }
  static int R(unsigned c) { return (c >> 16) & 0xFF; }
  static int G(unsigned c) { return (c >> 8) & 0xFF; }
  static int B(unsigned c) { return c & 0xFF; }
};

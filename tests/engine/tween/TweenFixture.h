#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Frames.h"

// A scene with its tween manager on the virtual clock, stepped in whole 1/60 s frames,
// and the warning lines logged meanwhile.
struct TweenFixture : ::testing::Test {
  void SetUp() override {
    Time::Reset();
    sink = Log::AddSink([this](LogLevel level, const std::string& line) {
      if (level != LogLevel::Info) warnings.push_back(line);
    });
    Log::SetEcho(false);
  }
  void TearDown() override {
    Log::RemoveSink(sink);
    Log::SetEcho(true);
  }
  void Frames(int n) {
    StepFrames(scene, n);
  }
  // An object whose rectangle sits at local (0, 0) under the root.
  RectTransform& Rect(const std::string& name) { return scene.CreateObject(name)->transform(); }

  Scene scene;
  TweenManager tweens{scene};
  TweenManager* manager = &tweens;
  std::vector<std::string> warnings;
  std::vector<std::string> trace;
  int sink = 0;
};

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"

namespace {

// One weight set and the slot each b from 1 to 100 must give, as runs: {last b, slot}.
struct DrawCase {
  std::string name;
  int64_t weights[6];
  std::vector<std::pair<int, int>> runs;
};

const DrawCase kDraws[] = {
    {"FortyThirtyTwentyTen", {40, 30, 20, 10, 0, 0}, {{39, 0}, {69, 1}, {89, 2}, {100, 3}}},
    // b = 50 is on the boundary and goes to the higher slot: 49 draws against 51.
    {"FiftyFifty", {50, 50, 0, 0, 0, 0}, {{49, 0}, {100, 1}}},
    {"SumOfSixty", {20, 20, 20, 0, 0, 0}, {{19, 0}, {39, 1}, {60, 2}, {100, 0}}},
    {"AllZero", {0, 0, 0, 0, 0, 0}, {{100, 0}}},
    {"NetworkWins", {30, 0, 0, 0, 0, 70}, {{29, 0}, {100, 5}}},
    // A zero weight between two others never wins, not even on its shared boundary.
    {"ZeroWeightBetween", {30, 0, 70, 0, 0, 0}, {{29, 0}, {100, 2}}},
    // Absurd server weights saturate instead of wrapping: slot 1 covers everything from 1 on.
    {"HugeWeights", {0, INT64_MAX, INT64_MAX, 0, 0, 0}, {{100, 1}}},
};

class RectangleDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RectangleDraw, EveryBFromOneToAHundredGoesToItsSlot) {
  const DrawCase& c = GetParam();
  int b = 1;
  for (auto [last, slot] : c.runs)
    for (; b <= last; ++b) EXPECT_EQ(GameManager::RectangleSlotFor(c.weights, b), slot) << "b = " << b;
  EXPECT_EQ(b, 101);
}

INSTANTIATE_TEST_SUITE_P(Weights, RectangleDraw, ::testing::ValuesIn(kDraws),
                         [](const auto& info) { return info.param.name; });

TEST(GetRectSize, MeasuresThroughTheParentsAnchors) {
  GameObject root("scene root");
  GameObject* canvas = root.CreateChild("Canvas");
  canvas->transform().sizeDelta = {750, 1334};
  // A root canvas rectangle: its own size.
  EXPECT_EQ(GameManager::GetRectSize(canvas->transform()), (Vector2{750, 1334}));

  GameObject* panel = canvas->CreateChild("panel");  // centred anchors: a fixed size
  panel->transform().sizeDelta = {600, 400};
  GameObject* inPanel = panel->CreateChild("inPanel");
  inPanel->transform().anchorMin = {0, 0};
  inPanel->transform().anchorMax = {1, 1};
  inPanel->transform().sizeDelta = {-20, -40};
  // The parent's anchors are equal: the parent's size delta, whatever the child's own.
  EXPECT_EQ(GameManager::GetRectSize(inPanel->transform()), (Vector2{600, 400}));

  GameObject* strip = canvas->CreateChild("strip");
  strip->transform().anchorMin = {0, 0};
  strip->transform().anchorMax = {1, 0.5f};
  strip->transform().sizeDelta = {-50, 10};
  GameObject* half = strip->CreateChild("half");
  half->transform().anchorMin = {0, 0};
  half->transform().anchorMax = {0.5f, 1};
  half->transform().sizeDelta = {4, -6};
  // The canvas's anchors are equal too, so the strip measures as the canvas; the strip's
  // own anchors differ, so "half" is half of that width plus 4 and all of it less 6.
  EXPECT_EQ(GameManager::GetRectSize(strip->transform()), (Vector2{750, 1334}));
  EXPECT_EQ(GameManager::GetRectSize(half->transform()), (Vector2{379, 1328}));
}

}  // namespace

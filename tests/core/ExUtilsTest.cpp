#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/core/ExUtils.h"

TEST(ExUtils, FlipNormalsReversesEveryTriangle) {
  Mesh m;
  m.triangles = {0, 1, 2, 3, 4, 5};
  ExUtils::FlipNormals(&m);
  EXPECT_EQ(m.triangles, (std::vector<int>{2, 1, 0, 5, 4, 3}));
  EXPECT_EQ(ExUtils::Flip(nullptr), nullptr);
}

TEST(ExUtils, FlipPositionKeepsARightAngleYawAndNegatesAnOther) {
  Scene scene;
  GameObject* go = scene.CreateObject("g");
  go->transform().anchoredPosition = {30, 5};
  go->transform().localEulerAngles.y = 180;
  ExUtils::FlipPosition(go, true);
  EXPECT_FLOAT_EQ(go->transform().position().x, -30);
  EXPECT_FLOAT_EQ(go->transform().localEulerAngles.y, 180);
  go->transform().localEulerAngles.y = 30;
  ExUtils::FlipPosition(go, true);
  EXPECT_FLOAT_EQ(go->transform().position().x, 30);
  EXPECT_FLOAT_EQ(go->transform().localEulerAngles.y, -30);
}

TEST(ExUtils, KillGoDestroysAnActiveTreeAndLeavesAnInactiveOne) {
  Scene scene;
  GameObject* a = scene.CreateObject("a");
  a->CreateChild("child");
  GameObject* b = scene.CreateObject("b");
  b->SetActive(false);
  ExUtils::KillGo(a);
  ExUtils::KillGo(b);
  scene.Frame(1.0f / 60);
  EXPECT_EQ(scene.FindByName("a", true), nullptr);
  EXPECT_NE(scene.FindByName("b", true), nullptr);
}

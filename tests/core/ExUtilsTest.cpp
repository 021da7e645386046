/*
 * Runs the object helpers on small inputs built inside each test: a bare mesh, a parent with one
 * child in a fresh scene, and two root objects. Results are read back from the same objects, in
 * the kill test only after a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/core/ExUtils.h"

TEST(ExUtils, FlipNormalsReversesEveryTriangle) {
  Mesh m;
  m.triangles = {0, 1, 2, 3, 4, 5};
  ExUtils::FlipNormals(&m);
  // Swapping the outer indices of a triple reverses its winding, while the triangles keep their
  // places in the list.
  EXPECT_EQ(m.triangles, (std::vector<int>{2, 1, 0, 5, 4, 3}));
  EXPECT_EQ(ExUtils::Flip(nullptr), nullptr);
}

// The yaw tested and negated is the world rotation's, which a rotated parent contributes to.
TEST(ExUtils, FlipPositionKeepsARightAngleYawAndNegatesAnOther) {
  struct Case {
    const char* name;
    float parentYaw, childYaw;
    // The angle is compared as a wrapped value: 30 flips to -30, which reads as 330.
    float childYawAfter;  // degrees, in [0, 360)
    float childPitch = 0;  // kept by the flip
  };
  const Case cases[] = {
      {"half turn", 0, 180, 180},
      {"thirty degrees", 0, 30, 330},
      {"right angle only in the world", 60, 30, 30},
      {"right angle only locally", 30, 90, 210},  // world 120 -> -120: local -150
      {"odd angle in both", 10, 20, 320},         // world 30 -> -30: local -40
      {"pitched child", 45, 0, 270, 20},          // world yaw 45 -> -45: local -90, pitch kept
  };
  for (const Case& c : cases) {
    Scene scene;
    GameObject* parent = scene.CreateObject("p");
    parent->transform().localEulerAngles.y = c.parentYaw;
    GameObject* go = parent->CreateChild("g");
    go->transform().anchoredPosition = {30, 5};
    go->transform().localEulerAngles = {c.childPitch, c.childYaw, 0};
    // Read before the flip, because FlipPosition changes the object in place.
    float x = go->transform().position().x;
    ExUtils::FlipPosition(go, true);
    EXPECT_FLOAT_EQ(go->transform().position().x, -x) << c.name;
    EXPECT_NEAR(go->transform().localEulerAngles.y, c.childYawAfter, 1e-3) << c.name;
    EXPECT_NEAR(go->transform().localEulerAngles.x, c.childPitch, 1e-3) << c.name;
    EXPECT_NEAR(go->transform().localEulerAngles.z, 0, 1e-3) << c.name;
  }
}

TEST(ExUtils, KillGoDestroysAnActiveTreeAndLeavesAnInactiveOne) {
  Scene scene;
  GameObject* a = scene.CreateObject("a");
  a->CreateChild("child");
  GameObject* b = scene.CreateObject("b");
  b->SetActive(false);
  ExUtils::KillGo(a);
  ExUtils::KillGo(b);
  // The lookups wait for one frame, so a destruction put off until the frame runs has taken effect
  // too.
  scene.Frame(1.0f / 60);
  EXPECT_EQ(scene.FindByName("a", true), nullptr);
  EXPECT_NE(scene.FindByName("b", true), nullptr);
}

/*
 * Feeds synthetic pointer input to a ModelManager and checks which flick it recognises, which
 * handler runs and which presses it ignores. The fixture gives the manager its own scene and two
 * counting handlers; Flick then sends a press and a release through two UpdateTask calls, closing
 * each frame with Input::EndFrame. Tests read the result from Direction and from the counters,
 * which add up over the flicks of one test. The Gcd test needs no fixture, as the function is
 * static.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "game/ui/ModelManager.h"

namespace {

struct ModelManagerTest : ::testing::Test {
  Scene scene;
  ModelManager* mm = nullptr;
  int rights = 0, lefts = 0;

  void SetUp() override {
    Input::Reset();
    mm = scene.CreateObject("ModelManager")->AddComponent<ModelManager>();
    mm->Initialize();
    mm->AddGestureCallback(ModelManager::FlickDirection::Right, [this] { ++rights; });
    mm->AddGestureCallback(ModelManager::FlickDirection::Left, [this] { ++lefts; });
    // Has to follow Initialize, which leaves recognition off; set earlier, it would be lost and no
    // flick would be seen.
    mm->IsFlick = true;
  }
  // One frame with the press, one with the release (screen pixels, y up).
  void Flick(Vector2 from, Vector2 to) {
    Input::PointerDown(from);
    mm->UpdateTask();
    Input::EndFrame();
    Input::PointerMove(to);
    Input::PointerUp(to);
    mm->UpdateTask();
    Input::EndFrame();
  }
};

TEST_F(ModelManagerTest, MovesMustExceedThirtyPixelsStrictly) {
  Flick({100, 500}, {131, 510});
  EXPECT_EQ(mm->Direction, "right");
  EXPECT_EQ(rights, 1);
  Flick({100, 500}, {130, 500});  // right after a recognised flick: exactly 30 is none
  EXPECT_EQ(mm->Direction, "");
  EXPECT_EQ(rights, 1);
  Flick({100, 500}, {69, 490});
  EXPECT_EQ(mm->Direction, "left");
  EXPECT_EQ(lefts, 1);
  // dx is 5 and dy is 31, so the vertical axis wins and passes the limit of 30 by one pixel.
  Flick({100, 500}, {105, 531});
  EXPECT_EQ(mm->Direction, "up");
  Flick({100, 500}, {105, 469});
  EXPECT_EQ(mm->Direction, "down");
  EXPECT_EQ(rights + lefts, 2) << "vertical moves run no handler";
}

TEST_F(ModelManagerTest, EqualMovementOrNoneIsATouchAndRunsNothing) {
  Flick({100, 500}, {100, 500});
  EXPECT_EQ(mm->Direction, "touch");
  // dx and dy are both 40: each passes the limit, but neither axis is larger, so the result is a
  // touch.
  Flick({100, 500}, {140, 540});
  EXPECT_EQ(mm->Direction, "touch");
  EXPECT_EQ(rights + lefts, 0);
}

TEST_F(ModelManagerTest, PressesStartingAboveY1150AreIgnoredAndY1150IsAccepted) {
  Flick({100, 1151}, {200, 1151});
  EXPECT_EQ(mm->Direction, "");
  Flick({100, 1150}, {200, 1150});
  EXPECT_EQ(mm->Direction, "right");
  EXPECT_EQ(rights, 1);
}

TEST_F(ModelManagerTest, RecognitionIsOffAfterInitialize) {
  mm->Initialize();
  Flick({100, 500}, {300, 500});
  EXPECT_EQ(rights, 0);
  EXPECT_EQ(mm->ScreenSize, (Vector2{float(Screen::currentResolution.width), float(Screen::currentResolution.height)}));
}

TEST_F(ModelManagerTest, FirstRegistrationStaysUntilRemoved) {
  int other = 0;
  mm->AddGestureCallback(ModelManager::FlickDirection::Right, [&] { ++other; });
  Flick({100, 500}, {200, 500});
  EXPECT_EQ(rights, 1);
  EXPECT_EQ(other, 0);
  mm->RemoveGetstureCallback(ModelManager::FlickDirection::Right);
  mm->AddGestureCallback(ModelManager::FlickDirection::Right, [&] { ++other; });
  Flick({100, 500}, {200, 500});
  EXPECT_EQ(rights, 1);
  EXPECT_EQ(other, 1);
}

TEST_F(ModelManagerTest, AReleaseWithoutAPressInViewUsesTheStoredStart) {
  // Leaves (100, 500) as the stored start, so the release at (200, 500) reads as 100 to the right.
  // Had the press at (0, 0) been stored, the move would be 200 across and 500 up, and Direction
  // would be "up".
  Flick({100, 500}, {100, 500});
  Input::PointerDown({0, 0});  // pressed while recognition was off: start not updated
  Input::EndFrame();
  Input::PointerUp({200, 500});
  mm->UpdateTask();
  EXPECT_EQ(mm->Direction, "right");
}

TEST(ModelManagerGcd, EuclidWithTheLargerFirst) {
  struct Case {
    int a, b, gcd;
  };
  for (Case c : {Case{750, 1334, 2}, Case{1334, 750, 2}, Case{12, 18, 6}, Case{7, 0, 7}, Case{0, 7, 7}, Case{5, 5, 5}})
    EXPECT_EQ(ModelManager::Gcd(c.a, c.b), c.gcd) << c.a << "," << c.b;
}

}  // namespace

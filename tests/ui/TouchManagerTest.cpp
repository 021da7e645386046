/*
 * Follows one pointer through TouchManager, frame by frame: press, hold, move, release and cancel.
 * Tests set the state through the global Input, call update to have the manager read it, and use
 * Input::EndFrame to move to the next frame, so the order of these calls decides which phase is
 * seen.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/ui/TouchManager.h"

namespace {

TEST(TouchManagerTest, SnapshotIsACopyAndPhasesFollowThePointer) {
  Input::Reset();
  TouchManager tm(false, std::nullopt, TouchPhase::Began);
  EXPECT_EQ(tm._touch_position, (Vector2{0, 0}));
  tm.update();
  EXPECT_FALSE(tm._touch_flag);

  Input::PointerDown({10, 20});
  tm.update();
  TouchManager first = tm.getTouch();
  EXPECT_TRUE(first._touch_flag);
  EXPECT_EQ(first._touch_phase, TouchPhase::Began);
  // Without this the press would still belong to the current frame; only a pointer held into a
  // later frame without moving reads as Stationary.
  Input::EndFrame();
  tm.update();
  EXPECT_EQ(tm._touch_phase, TouchPhase::Stationary);
  Input::PointerMove({30, 20});
  tm.update();
  EXPECT_EQ(tm._touch_phase, TouchPhase::Moved);
  EXPECT_EQ(tm._touch_position, (Vector2{30, 20}));
  Input::EndFrame();
  Input::PointerUp({30, 20});
  tm.update();
  EXPECT_EQ(tm._touch_phase, TouchPhase::Ended);
  Input::EndFrame();
  tm.update();
  EXPECT_FALSE(tm._touch_flag);
  // The snapshot taken at the press did not change.
  EXPECT_TRUE(first._touch_flag);
  EXPECT_EQ(first._touch_phase, TouchPhase::Began);
  EXPECT_EQ(first._touch_position, (Vector2{10, 20}));
}

TEST(TouchManagerTest, PressAndReleaseInOneFrameReportBeganThenEndedNextFrame) {
  Input::Reset();
  TouchManager tm(false, std::nullopt, TouchPhase::Began);
  Input::PointerDown({5, 5});
  // The release comes before any update, yet the press is not lost: Began is reported for this
  // frame and Ended is put off to the next.
  Input::PointerUp({5, 5});
  tm.update();
  EXPECT_TRUE(tm._touch_flag);
  EXPECT_EQ(tm._touch_phase, TouchPhase::Began);
  Input::EndFrame();
  tm.update();
  EXPECT_EQ(tm._touch_phase, TouchPhase::Ended);
  Input::EndFrame();
  tm.update();
  EXPECT_FALSE(tm._touch_flag);
}

TEST(TouchManagerTest, FocusLossCancelsAHeldTouch) {
  Input::Reset();
  TouchManager tm(false, std::nullopt, TouchPhase::Began);
  Input::PointerDown({5, 5});
  // Ends the frame of the press, so the cancel meets a touch that is already held.
  Input::EndFrame();
  Input::CancelPointer();
  tm.update();
  EXPECT_EQ(tm._touch_phase, TouchPhase::Canceled);
  Input::EndFrame();
  tm.update();
  EXPECT_FALSE(tm._touch_flag);
}

}  // namespace

/*
 * Steps a scene in whole 1/60 s frames and compares animated values, callback counts and the
 * manager's live tween count with numbers worked out by hand. Creating a tween only registers it;
 * its value moves once Frames steps the manager, so options can be chained and targets moved
 * before that. GoogleTest builds a fresh fixture for each test, so nothing carries over. Durations
 * are whole frame counts, for example 0.25 s is 15 frames, so an end falls on a known frame.
 */
#include <gtest/gtest.h>

#include "tests/engine/tween/TweenFixture.h"

namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheTweenEndsExactlyOnItsLastFrame) {
  RectTransform& r = Rect("panel");
  Tween t = Tweens::LocalMoveY(r, 100, 1.0f);
  Frames(30);
  EXPECT_NEAR(r.localPosition().y, 75, 1e-3);  // -x(x-2) at 0.5
  // After 59 of 60 frames the eased value is 100 * (1 - (1/60)^2), about 99.97: just short of the
  // end, with the tween still alive.
  Frames(29);
  EXPECT_LT(r.localPosition().y, 100);
  EXPECT_TRUE(t.IsActive());
  Frames(1);
  EXPECT_FLOAT_EQ(r.localPosition().y, 100);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(manager->ActiveCount(), 0);
}

TEST_F(TweenTest, CreatingChangesNothingAndTheStartValueIsReadOnTheFirstStep) {
  RectTransform& r = Rect("panel");
  Tween t = Tweens::LocalMoveY(r, 100, 1.0f).SetEase(Ease::Linear);
  EXPECT_EQ(r.localPosition().y, 0);
  r.SetLocalPosition({0, 50, 0});  // moved after creation, before the manager's first step
  Frames(30);
  // Half way from 50 to 100 is 75. A start captured at creation would be 0 and give 50 here.
  EXPECT_NEAR(r.localPosition().y, 75, 1e-3);
}

TEST_F(TweenTest, DelayedTweenStartsAfterItsDelayAndReadsTheValueThen) {
  RectTransform& r = Rect("panel");
  int starts = 0;
  Tweens::LocalMoveY(r, 100, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
  Frames(15);
  r.SetLocalPosition({0, 40, 0});
  Frames(14);  // 0.483 s: still waiting
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(r.localPosition().y, 40);
  Frames(1);  // 0.5 s
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(r.localPosition().y, 40, 1e-3);
  Frames(15);
  // 15 frames are half of the 0.5 s run, counted from the end of the delay: 40 + 0.5 * 60 = 70.
  EXPECT_NEAR(r.localPosition().y, 70, 1e-3);
}

// A zero duration fits the tween's whole life into one step. The setter records its own call too,
// which places the value write between start and update.
TEST_F(TweenTest, CallbacksOfOneStepRunInTheirFixedOrder) {
  int value = 0;
  Tweens::To(scene.root(), [&] { return value; }, [&](int v) { trace.push_back("value " + std::to_string(v)); value = v; }, 5, 0.0f)
      .OnStart([&] { trace.push_back("start"); })
      .OnUpdate([&] { trace.push_back("update"); })
      .OnStepComplete([&] { trace.push_back("step"); })
      .OnComplete([&] { trace.push_back("complete"); });
  EXPECT_TRUE(trace.empty());
  Frames(1);
  std::vector<std::string> want = {"start", "value 5", "update", "step", "complete"};
  EXPECT_EQ(trace, want);
  EXPECT_EQ(manager->ActiveCount(), 0);
}

// One loop mode with its expected x scales. The frames in samples must rise, since the test steps
// only the difference between neighbours.
struct LoopCase {
  const char* name;
  LoopType type;
  Ease ease;
  std::vector<std::pair<int, float>> samples;  // frame (of 1/60 s) -> scale
};

// Each pass is 30 frames. Frame 30 belongs to the pass that ends there, so Restart shows 1.2 and
// not 1.0. Incremental adds 0.2 per pass: frame 240 is 8 passes, 1 + 8 * 0.2 = 2.6. In the eased
// case frame 6 is 0.2 of the pass, OutQuad gives 1 - 0.8^2 = 0.36, and 1 + 0.36 * 0.2 = 1.072.
TEST_F(TweenTest, EndlessLoopsRestartYoyoAndIncrement) {
  // A 1 -> 1.2 pulse over 0.5 s, as the decorative icons use.
  const LoopCase cases[] = {
      {"restart", LoopType::Restart, Ease::Linear, {{15, 1.1f}, {30, 1.2f}, {45, 1.1f}, {60, 1.2f}, {75, 1.1f}}},
      {"yoyo", LoopType::Yoyo, Ease::Linear, {{15, 1.1f}, {30, 1.2f}, {45, 1.1f}, {60, 1.0f}, {75, 1.1f}}},
      {"incremental", LoopType::Incremental, Ease::Linear,
       {{15, 1.1f}, {30, 1.2f}, {45, 1.3f}, {60, 1.4f}, {75, 1.5f}, {240, 2.6f}}},
      // Back along the same eased curve: 0.1 s before the turn mirrors 0.1 s after the start.
      {"yoyo eased", LoopType::Yoyo, Ease::OutQuad, {{6, 1.072f}, {54, 1.072f}, {60, 1.0f}}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& r = Rect(c.name);
    Tween t = Tweens::Scale(r, Vector3{1.2f, 1.2f, 1}, 0.5f).SetEase(c.ease).SetLoops(-1, c.type);
    int frame = 0;
    for (auto [at, want] : c.samples) {
      Frames(at - frame);
      frame = at;
      EXPECT_NEAR(r.localScale.x, want, 1e-4) << "frame " << at;
      EXPECT_NEAR(r.localScale.z, 1, 1e-6);
    }
    EXPECT_TRUE(t.IsPlaying());
    t.Kill();
  }
}

TEST_F(TweenTest, FiniteLoopsCompleteOnceAfterEveryCycle) {
  RectTransform& r = Rect("icon");
  int steps = 0, completes = 0;
  Tweens::Scale(r, 1.2f, 0.5f).SetLoops(2, LoopType::Restart).OnStepComplete([&] { ++steps; }).OnComplete([&] {
    ++completes;
  });
  Frames(30);
  EXPECT_EQ(steps, 1);
  EXPECT_NEAR(r.localScale.y, 1.2f, 1e-5);
  Frames(30);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completes, 1);
  EXPECT_NEAR(r.localScale.y, 1.2f, 1e-5);
  // Ten more frames would expose a second complete or a tween the manager failed to drop.
  Frames(10);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(manager->ActiveCount(), 0);
}

TEST_F(TweenTest, LoopedNumberReachesItsEndForExactlyOneUpdatePerPass) {
  // A frame flipper over two pictures: index = the number truncated, 0 -> 1 over 0.5 s.
  std::vector<int> lastPictureFrames;
  int frame = 0;
  Tween t = Tweens::Float(scene.root(), 0, 1, 0.5f, [&](float v) {
              if (static_cast<int>(v) == 1) lastPictureFrames.push_back(frame);
            })
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Restart);
  // The loop counter is the variable the setter captured, so each hit is stored under the frame
  // being stepped. Truncation gives 1 only at the full value: frame 29 yields 29/30, which becomes
  // 0, and frame 31 is already 1/30 into the next pass.
  for (frame = 1; frame <= 120; ++frame) Frames(1);
  std::vector<int> want = {30, 60, 90, 120};
  EXPECT_EQ(lastPictureFrames, want);
}

TEST_F(TweenTest, KillLeavesTheValueWhereItStandsAndFiresNoComplete) {
  RectTransform& r = Rect("panel");
  int completes = 0;
  Tween t = Tweens::LocalMoveY(r, 100, 1.0f).OnComplete([&] { ++completes; });
  Frames(30);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  Frames(60);
  EXPECT_NEAR(r.localPosition().y, 75, 1e-3);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(manager->ActiveCount(), 0);
  t.Kill();  // the manager has let it go: still safe
  t.Complete();
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, CompleteAndKillWithCompleteJumpToTheEnd) {
  for (bool viaKill : {false, true}) {
    SCOPED_TRACE(viaKill ? "Kill(true)" : "Complete()");
    RectTransform& r = Rect("panel");
    int starts = 0, completes = 0;
    Tween t = Tweens::LocalMoveY(r, 100, 1.0f).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    Frames(10);
    if (viaKill)
      t.Kill(true);
    else
      t.Complete();
    EXPECT_FLOAT_EQ(r.localPosition().y, 100);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    // The tween started during the first ten frames; neither the jump nor these later frames may
    // repeat start or complete.
    Frames(5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(starts, 1);
  }
}

TEST_F(TweenTest, CompleteBeforeTheFirstStepReadsTheStartAndEndsAtTheEndValue) {
  RectTransform& r = Rect("panel");
  r.SetLocalPosition({0, 30, 0});
  int completes = 0;
  Tween t = Tweens::LocalMoveY(r, 100, 1.0f).OnComplete([&] { ++completes; });
  t.Complete();
  EXPECT_FLOAT_EQ(r.localPosition().y, 100);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EndlessTweenCannotCompleteButCanBeKilled) {
  RectTransform& r = Rect("icon");
  Tween t = Tweens::Scale(r, 2.0f, 1.0f).SetLoops(-1);
  Frames(30);
  // With -1 loops there is no last value to jump to, so Complete leaves the tween playing.
  // Kill(true) below still ends it.
  t.Complete();
  EXPECT_TRUE(t.IsPlaying());
  t.Kill(true);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, PauseHoldsTheTweenAndPlayResumesIt) {
  RectTransform& r = Rect("panel");
  Tween t = Tweens::LocalMoveX(r, 60, 1.0f).SetEase(Ease::Linear);
  Frames(15);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  // Paused frames must not count: x reaches 15, holds for these 30 frames, then gains 15 more. Had
  // the pause counted, x would end at 60.
  Frames(30);
  EXPECT_NEAR(r.localPosition().x, 15, 1e-3);
  t.Play();
  Frames(15);
  EXPECT_NEAR(r.localPosition().x, 30, 1e-3);
}

TEST_F(TweenTest, AxisTweensOnOneRectangleRunTogether) {
  // The selection image: local x to 0 and local y to 85 at the same time.
  RectTransform& r = Rect("selection");
  r.SetLocalPosition({200, -300, 0});
  Tweens::LocalMoveX(r, 0, 0.3f);
  Tweens::LocalMoveY(r, 85, 0.3f);
  Frames(18);
  EXPECT_NEAR(r.localPosition().x, 0, 1e-3);
  EXPECT_NEAR(r.localPosition().y, 85, 1e-3);
}

TEST_F(TweenTest, TwoTweensOnOnePropertyTheLaterWriterWinsEachFrame) {
  // A dialog closed and at once reopened: the slide that finishes last decides.
  RectTransform& r = Rect("dialog");
  Tween close = Tweens::LocalMoveY(r, -2000, 0.5f).SetEase(Ease::Linear);
  Tween open = Tweens::LocalMoveY(r, 0, 0.3f).SetEase(Ease::Linear);
  // At frame 18 the closing slide writes -2000 * 18/30 = -1200, then the opening slide overwrites
  // it with 0. Once open has ended, close is the only writer left and runs on to -2000.
  Frames(18);
  EXPECT_NEAR(r.localPosition().y, 0, 1e-3);  // both wrote; the later-created one wrote last
  EXPECT_FALSE(open.IsActive());
  Frames(12);
  EXPECT_FALSE(close.IsActive());
  EXPECT_FLOAT_EQ(r.localPosition().y, -2000);
}

TEST_F(TweenTest, FadeChangesOnlyAlphaAndKeepsOtherChangesToTheColour) {
  Color color{1, 1, 1, 1};
  Tweens::Fade(scene.root(), [&] { return color; }, [&](Color c) { color = c; }, 0.0f, 0.5f).SetEase(Ease::Linear);
  Frames(15);
  color.r = 0.2f;  // someone else tints the image meanwhile
  Frames(15);
  // The tint survives only if each step takes the current colour from the getter and replaces just
  // its alpha; a colour stored at the start would bring red back to 1.
  EXPECT_FLOAT_EQ(color.r, 0.2f);
  EXPECT_NEAR(color.a, 0, 1e-6);
}

TEST_F(TweenTest, WorldMoveAndAnchoredPositionReachTheirTargets) {
  GameObject* parent = scene.CreateObject("parent");
  parent->transform().SetLocalPosition({100, 50, 0});
  RectTransform& child = parent->CreateChild("child")->transform();
  Tweens::Move(child, Vector3{0, 0, 0}, 0.2f);
  RectTransform& other = Rect("other");
  Tweens::AnchorPos(other, Vector2{30, 40}, 0.2f);
  Frames(12);
  EXPECT_NEAR(child.position().x, 0, 1e-3);
  // Move takes a world position, so under a parent at x 100 the world target 0 is local -100.
  EXPECT_NEAR(child.localPosition().x, -100, 1e-3);
  EXPECT_EQ(other.anchoredPosition, (Vector2{30, 40}));
}

// An owner going is a normal event: its tweens stop at their next step, without a warning
// and without their complete, and no callback runs after the owner has gone.
TEST_F(TweenTest, TweenStopsQuietlyWhenItsOwnerIsDestroyed) {
  for (bool ownerIsComponent : {false, true}) {
    SCOPED_TRACE(ownerIsComponent ? "a component owns it" : "it moves its object");
    GameObject* go = scene.CreateObject("header");
    Component* owner = go->AddComponent<Component>();
    int completes = 0, updates = 0;
    Tween t = ownerIsComponent ? Tweens::Float(owner, 0, 1, 0.25f, [&](float) { ++updates; })
                               : Tweens::LocalMoveY(go->transform(), 609, 0.25f).OnUpdate([&] { ++updates; });
    t.OnComplete([&] { ++completes; });
    Frames(5);
    if (ownerIsComponent)
      scene.Destroy(owner);
    else
      scene.Destroy(go);
    int updatesBefore = updates;
    // Only 5 of 15 frames had run at the destroy, so 30 more would carry a surviving tween past
    // its end and fire complete.
    Frames(30);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(updates, updatesBefore + 1);  // the frame of the destroy still steps it
    EXPECT_EQ(manager->ActiveCount(), 0);
    EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
  }
}

TEST_F(TweenTest, TweenWithoutAnOwnerIsRefusedWithAnError) {
  const Component* none = nullptr;
  Tween t = Tweens::Float(none, 0, 1, 0.25f, nullptr);
  EXPECT_FALSE(t.IsActive());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("without an owner"), std::string::npos);
}

TEST_F(TweenTest, TweenCreatedInATweenCallbackStartsOnTheNextStep) {
  RectTransform& r = Rect("header");
  long startedAt = -1;
  // The zero-length tween completes in frame 1 and creates the move from inside the manager's
  // step. The move must wait for frame 2; -1 means not started.
  Tweens::Float(scene.root(), 0, 1, 0.0f, nullptr).OnComplete([&] {
    Tweens::LocalMoveY(r, 609, 0.25f).OnStart([&] { startedAt = Time::frameCount; });
  });
  Frames(1);
  EXPECT_EQ(startedAt, -1);
  Frames(1);
  EXPECT_EQ(startedAt, 2);
}

TEST_F(TweenTest, IndependentUpdateRunsWhileGameTimeIsFrozen) {
  RectTransform& a = Rect("scaled");
  RectTransform& b = Rect("independent");
  Tweens::LocalMoveX(a, 10, 0.5f);
  Tweens::LocalMoveX(b, 10, 0.5f).SetUpdate(true);
  // A zero scale stops game time, so the default tween makes no progress, while SetUpdate(true)
  // lets the other finish its 0.5 s.
  Time::timeScale = 0;
  Frames(30);
  EXPECT_EQ(a.localPosition().x, 0);
  EXPECT_FLOAT_EQ(b.localPosition().x, 10);
}

TEST_F(TweenTest, KillAllStopsEverythingWhereItStands) {
  RectTransform& r = Rect("panel");
  Tweens::LocalMoveY(r, 100, 1.0f).SetEase(Ease::Linear);
  Tweens::NewSequence(scene.root()).AppendInterval(1).AppendCallback([&] { trace.push_back("late"); });
  EXPECT_EQ(manager->ActiveCount(), 2);
  Frames(30);
  manager->KillAll();
  // Frame 90 lies beyond both 1 s ends, so a survivor would show as y = 100 or as an entry in
  // trace.
  Frames(60);
  EXPECT_EQ(manager->ActiveCount(), 0);
  EXPECT_NEAR(r.localPosition().y, 50, 1e-3);
  EXPECT_TRUE(trace.empty());
}

TEST_F(TweenTest, AnExceptionInACallbackEndsOnlyThatTween) {
  RectTransform& r = Rect("panel");
  // The setter throws on its first call. A single warning for the whole run shows that this tween
  // was not stepped again, while the move created after it still reaches its end.
  Tweens::Float(scene.root(), 0, 1, 0.1f, [](float) { throw std::runtime_error("boom"); });
  Tweens::LocalMoveY(r, 10, 0.1f);
  Frames(10);
  EXPECT_FLOAT_EQ(r.localPosition().y, 10);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("boom"), std::string::npos);
}

}  // namespace

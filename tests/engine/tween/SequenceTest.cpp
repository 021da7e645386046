/*
 * Checks how a Sequence places tweens, intervals and callbacks on one timeline and plays them.
 * Each test builds a sequence, advances the fixture's clock by whole frames of 1/60 s and compares
 * values, or the order of entries in `trace`, at chosen moments. Building runs nothing; the first
 * frame starts playback, and from then on the sequence can no longer be extended. Frame counts are
 * picked to fall just before, on or just after a boundary, so changing a duration means working
 * them out again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/tween/TweenFixture.h"

namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, ZeroDurationStepsAllRunInTheFirstUpdateInInsertionOrder) {
  // The cross-fade: cover on, switch, cover off, finish; no visible fade.
  Color bg{0, 0, 0, 0};
  auto get = [&] { return bg; };
  auto set = [&](Color c) { bg = c; };
  Tweens::NewSequence(scene.root())
      .Append(Tweens::Fade(scene.root(), get, set, 1, 0))
      .AppendCallback([&] { trace.push_back("switch at alpha " + std::to_string(static_cast<int>(bg.a))); })
      .Append(Tweens::Fade(scene.root(), get, set, 0, 0))
      .AppendCallback([&] { trace.push_back("finish at alpha " + std::to_string(static_cast<int>(bg.a))); })
      .OnComplete([&] { trace.push_back("complete"); });
  // Even steps of zero length wait for the first update instead of running while the sequence is
  // built.
  EXPECT_TRUE(trace.empty());
  Frames(1);
  std::vector<std::string> want = {"switch at alpha 1", "finish at alpha 0", "complete"};
  EXPECT_EQ(trace, want);
  EXPECT_EQ(manager->ActiveCount(), 0);
  // Further frames must not run any step a second time.
  Frames(3);
  EXPECT_EQ(trace.size(), 3u);
}

TEST_F(SequenceTest, JoinStartsAtTheLastPlacedElementWhichIntervalsAndCallbacksMove) {
  struct Case {
    const char* name;
    std::function<void(Sequence&, const Tween& a)> build;  // places a, then what comes before the Join
    double bStart;
  };
  // `a` lasts 0.5 s, so an interval or callback appended after it is placed at 0.5, and that is
  // where the joined tween starts. After the Insert at 0.2 it starts at 0.2, although `a` ends
  // later.
  const Case cases[] = {
      {"after Append", [](Sequence& s, const Tween& a) { s.Append(a); }, 0.0},
      {"after AppendInterval", [](Sequence& s, const Tween& a) { s.Append(a).AppendInterval(0.25f); }, 0.5},
      {"after AppendCallback", [](Sequence& s, const Tween& a) { s.Append(a).AppendCallback([] {}); }, 0.5},
      {"after Insert",
       [this](Sequence& s, const Tween& a) { s.Append(a).Insert(0.2f, Tweens::Float(scene.root(), 0, 1, 0.1f, nullptr)); },
       0.2},
      {"after a delayed Append", [](Sequence& s, const Tween& a) { s.AppendInterval(0.1f).Append(a); }, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock runs on from case to case, so start times are taken relative to this moment. The
    // -1 stays if `b` never starts, which then fails the checks below.
    double started = -1, sequenceStart = Time::time;
    Tween a = Tweens::Float(scene.root(), 0, 1, 0.5f, nullptr);
    Tween b = Tweens::Float(scene.root(), 0, 1, 0.5f, nullptr).OnStart([&] { started = Time::time - sequenceStart; });
    Sequence s = Tweens::NewSequence(scene.root());
    c.build(s, a);
    s.Join(b);
    Frames(60);
    // A start is noticed only on a frame, so it may come up to 1/60 s late but never early.
    EXPECT_NEAR(started, c.bStart, 1.0 / 60 + 1e-6);
    EXPECT_GE(started, c.bStart - 1e-6);
    s.Kill();
  }
}

TEST_F(SequenceTest, JoinAfterAnIntervalStartsWhereTheIntervalStarts) {
  // Append(a).AppendInterval(x).Join(b): b runs from a's end, not beside a.
  RectTransform& r = Rect("panel");
  Tweens::NewSequence(scene.root())
      .Append(Tweens::Float(scene.root(), 0, 1, 0.5f, nullptr))
      .AppendInterval(0.3f)
      .Join(Tweens::LocalMoveY(r, 100, 0.5f).SetEase(Ease::Linear));
  // 29 frames are 0.483 s, just short of the 0.5 s at which the interval and the joined move
  // begin.
  Frames(29);
  EXPECT_EQ(r.localPosition().y, 0);
  Frames(16);  // 0.75 s
  // At 0.75 s the move has run 0.25 s of its 0.5 s, hence half of 100. Had it started beside the
  // first tween, it would have finished by now.
  EXPECT_NEAR(r.localPosition().y, 50, 1e-3);
}

TEST_F(SequenceTest, TweenEndCallbackAndNextTweenAtOneTimeRunInInsertionOrder) {
  float a = 0;
  Tweens::NewSequence(scene.root())
      .Append(Tweens::To(scene.root(), [&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.11f).OnComplete([&] {
        trace.push_back("a complete at " + std::to_string(a));
      }))
      .AppendCallback([&] { trace.push_back("c"); })
      .Append(Tweens::Float(scene.root(), 0, 1, 0.5f, nullptr).OnStart([&] { trace.push_back("b start"); }));
  // The tween ends at 0.11 s, between frame 6 (0.1 s) and frame 7 (0.117 s), so its end, the
  // callback and the next start all fall into a single update.
  Frames(6);  // 0.1 s
  EXPECT_TRUE(trace.empty());
  Frames(1);  // 0.117 s passes a's end: a is forced to 1 first
  std::vector<std::string> want = {"a complete at 1.000000", "c", "b start"};
  EXPECT_EQ(trace, want);
}

TEST_F(SequenceTest, NestedTweenReadsItsStartValueWhenThePlayheadReachesIt) {
  RectTransform& r = Rect("panel");
  Tweens::NewSequence(scene.root())
      .Append(Tweens::LocalMoveY(r, 100, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveY(r, 200, 0.5f).SetEase(Ease::Linear));
  // 0.75 s is halfway through the second move: 100 + (200 - 100) / 2 = 150. A start value read
  // while building would be 0 and give 100 here.
  Frames(45);
  EXPECT_NEAR(r.localPosition().y, 150, 1e-3);  // second tween started from 100, not from 0
  Frames(15);
  EXPECT_FLOAT_EQ(r.localPosition().y, 200);
}

TEST_F(SequenceTest, CallbackIntervalCallbackFiresTheSecondCallbackOnTheFrameTheIntervalEnds) {
  // Pre-initialise, wait 0.1 s, switch.
  Tweens::NewSequence(scene.root())
      .AppendCallback([&] { trace.push_back("prepare " + std::to_string(Time::frameCount)); })
      .AppendInterval(0.1f)
      .AppendCallback([&] { trace.push_back("switch " + std::to_string(Time::frameCount)); });
  Frames(5);
  std::vector<std::string> want = {"prepare 1"};
  EXPECT_EQ(trace, want);
  // The first frame already counts towards the interval, so the second callback is due on frame 6
  // and not on frame 7. Rounding in the summed frame times must not push it back.
  Frames(1);  // 6 frames = 0.1 s
  want.push_back("switch 6");
  EXPECT_EQ(trace, want);
  EXPECT_EQ(manager->ActiveCount(), 0);
}

TEST_F(SequenceTest, InsertPastTheEndExtendsTheSequence) {
  bool done = false;
  Tweens::NewSequence(scene.root()).Insert(0.5f, Tweens::Float(scene.root(), 0, 1, 0.25f, nullptr)).OnComplete([&] { done = true; });
  // The inserted tween ends at 0.5 + 0.25 = 0.75 s, which is frame 45; after 44 frames the
  // sequence still has to be running.
  Frames(44);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
}

TEST_F(SequenceTest, OwnEaseDefaultsToLinearAndRemapsTheTimeline) {
  struct Case {
    const char* name;
    bool setEase;
    float want;
  } cases[] = {{"default", false, 0.5f}, {"OutQuad", true, 0.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float v = 0;
    // The inner tween is set to Linear so that only the sequence's own ease shows in the result.
    Sequence s = Tweens::NewSequence(scene.root()).Append(Tweens::Float(scene.root(), 0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear));
    if (c.setEase) s.SetEase(Ease::OutQuad);
    // Half of the 1 s timeline. OutQuad turns 0.5 into 0.75, so the inner tween is played at 0.75
    // s.
    Frames(30);
    EXPECT_NEAR(v, c.want, 1e-4);
    s.Kill();
  }
}

TEST_F(SequenceTest, DestroyedOwnerStopsItsTweenQuietlyWhileTheSequenceGoesOn) {
  GameObject* doomed = scene.CreateObject("doomed");
  RectTransform& kept = Rect("kept");
  bool complete = false;
  Tweens::NewSequence(scene.root())
      .Append(Tweens::LocalMoveY(doomed->transform(), 100, 0.5f))
      .Join(Tweens::LocalMoveY(kept, 100, 0.5f))
      .AppendCallback([&] { trace.push_back("after"); })
      .OnComplete([&] { complete = true; });
  Frames(10);
  // Only one of the two parallel tweens loses its object. The other still reaches its end, and the
  // callback and completion follow as usual.
  scene.Destroy(doomed);
  Frames(30);
  EXPECT_FLOAT_EQ(kept.localPosition().y, 100);
  std::vector<std::string> want = {"after"};
  EXPECT_EQ(trace, want);
  EXPECT_TRUE(complete);
  EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
}

TEST_F(SequenceTest, SequenceStopsQuietlyWithItsOwnerAndRunsNoFurtherCallback) {
  GameObject* owner = scene.CreateObject("dialog");
  // The panel is a separate object that survives, so the move stops because the sequence's owner
  // is gone and not because its own target is.
  RectTransform& panel = Rect("panel");
  Tweens::NewSequence(owner)
      .Append(Tweens::LocalMoveY(panel, 100, 0.5f))
      .AppendCallback([&] { trace.push_back("closed"); });
  Frames(10);
  scene.Destroy(owner);
  Frames(40);
  EXPECT_TRUE(trace.empty());
  EXPECT_LT(panel.localPosition().y, 100);
  EXPECT_EQ(manager->ActiveCount(), 0);
  EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
}

TEST_F(SequenceTest, CompleteJumpsToTheEndWithoutTheCallbacksInside) {
  // Kill(true) and Complete() have to behave alike: end values are applied, OnComplete runs once,
  // and callbacks placed on the timeline are skipped.
  for (bool viaKill : {false, true}) {
    SCOPED_TRACE(viaKill ? "Kill(true)" : "Complete()");
    RectTransform& r = Rect("panel");
    int inner = 0, completes = 0;
    Sequence s = Tweens::NewSequence(scene.root())
                     .Append(Tweens::LocalMoveY(r, 100, 0.5f))
                     .AppendCallback([&] { ++inner; })
                     .Append(Tweens::LocalMoveY(r, 300, 0.5f))
                     .OnComplete([&] { ++completes; });
    Frames(10);
    if (viaKill)
      s.Kill(true);
    else
      s.Complete();
    EXPECT_FLOAT_EQ(r.localPosition().y, 300);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s.IsActive());
  }
}

TEST_F(SequenceTest, KillStopsTheTimelineWhereItStands) {
  RectTransform& r = Rect("panel");
  Sequence s = Tweens::NewSequence(scene.root())
                   .Append(Tweens::LocalMoveY(r, 100, 0.5f).SetEase(Ease::Linear))
                   .AppendCallback([&] { trace.push_back("late"); });
  Frames(15);
  s.Kill();
  Frames(60);
  // Stopped after 0.25 s of a 0.5 s move, so it stays at 50 instead of jumping to the end or back
  // to the start.
  EXPECT_NEAR(r.localPosition().y, 50, 1e-3);
  EXPECT_TRUE(trace.empty());
}

TEST_F(SequenceTest, RestartLoopsRewindTheTimelineEachCycle) {
  RectTransform& r = Rect("panel");
  int callbacks = 0, steps = 0;
  bool done = false;
  Tweens::NewSequence(scene.root())
      .Append(Tweens::LocalMoveY(r, 100, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++callbacks; })
      .SetLoops(3)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { done = true; });
  // One cycle is 0.5 s or 30 frames, so the callback at its very end has run once by now. All
  // three cycles take 90 frames, which the later steps of 15 and 45 complete.
  Frames(30);
  EXPECT_EQ(callbacks, 1);
  Frames(15);  // 0.25 s into the second cycle: back from 0
  EXPECT_NEAR(r.localPosition().y, 50, 1e-3);
  Frames(45);
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(r.localPosition().y, 100);
}

TEST_F(SequenceTest, MisuseIsRefusedWithAWarningAndNeverCrashes) {
  Tween t = Tweens::Float(scene.root(), 0, 1, 0.5f, nullptr);
  Sequence first = Tweens::NewSequence(scene.root()).Append(t);
  Sequence second = Tweens::NewSequence(scene.root()).Append(t);  // already nested
  first.Append(first);                                // itself
  Sequence empty;
  empty.Append(t).AppendCallback([] {}).SetEase(Ease::InBack);  // default handle: no-ops
  Tween none;
  none.Kill(true);
  first.Append(none);
  // A nested tween cannot be ended by itself; the call only warns, and `t` stays active until its
  // sequence finishes.
  t.Kill();  // nested: the sequence decides
  EXPECT_TRUE(t.IsActive());
  // One frame starts playback, which is what makes the AppendInterval below come too late.
  Frames(1);
  first.AppendInterval(1);  // already playing
  // nested twice, itself, two calls on the empty handle, an ended tween, Kill of a nested one, too late
  EXPECT_EQ(warnings.size(), 7u) << ::testing::PrintToString(warnings);
  // That makes 31 frames, just past the 0.5 s tween. If the late 1 s interval had been accepted,
  // `first` would still be active.
  Frames(30);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(t.IsActive());
}

TEST_F(SequenceTest, EndlessTweenInsideASequencePlaysOnce) {
  bool done = false;
  // An endless tween would keep the sequence from ever reaching its end, so its loop count is not
  // honoured here: it finishes after one 0.25 s pass, with one warning.
  Tweens::NewSequence(scene.root()).Append(Tweens::Float(scene.root(), 0, 1, 0.25f, nullptr).SetLoops(-1)).OnComplete([&] { done = true; });
  Frames(15);
  EXPECT_TRUE(done);
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace

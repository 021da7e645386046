/*
 * Pins down the order in which a Scene runs its components' callbacks, delayed calls, routines,
 * pause steps, deferred destruction and stage hooks. Most tests build a few objects, step whole
 * frames, and compare what was recorded with the exact sequence or count expected. Game time moves
 * 1/60 s per frame, so a delay of 0.5 s is 30 frames, and many checks sit one frame either side of
 * such a boundary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SingletonComponent.h"
#include "engine/scene/Time.h"
#include "tests/support/Frames.h"

namespace {

// Shared by every Traced component in the process, so the fixture empties it before each test.
std::vector<std::string> g_trace;

struct Traced : Component {
  std::string tag;
  explicit Traced(std::string t) : tag(std::move(t)) {}
  void Awake() override { g_trace.push_back(tag + ":Awake"); }
  void OnEnable() override { g_trace.push_back(tag + ":OnEnable"); }
  void Start() override { g_trace.push_back(tag + ":Start"); }
  void Update() override { g_trace.push_back(tag + ":Update"); }
  void OnDisable() override { g_trace.push_back(tag + ":OnDisable"); }
  void OnDestroy() override { g_trace.push_back(tag + ":OnDestroy"); }
};

// Time is global state as well, so it is reset along with the trace; otherwise one test's clock
// would carry over into the next.
struct SceneFixture : ::testing::Test {
  void SetUp() override {
    Time::Reset();
    g_trace.clear();
  }
  void Frames(int n) {
    StepFrames(scene, n);
  }
  Scene scene;
};

// Between BeginLoad and EndLoad, objects are created without being woken one by one. The trace
// shows each step finishing for both objects before the next step begins, so a Start may rely on
// the other object's Awake having run.
TEST_F(SceneFixture, LoadedObjectsAreAllAwakeBeforeAnyStartAndAllStartedBeforeUpdate) {
  scene.BeginLoad();
  scene.CreateObject("a")->AddComponent<Traced>("a");
  scene.CreateObject("b")->AddComponent<Traced>("b");
  scene.EndLoad();
  Frames(1);
  std::vector<std::string> want = {"a:Awake", "b:Awake", "a:OnEnable", "b:OnEnable", "a:Start",
                                   "b:Start", "a:Update", "b:Update"};
  EXPECT_EQ(g_trace, want);
}

TEST_F(SceneFixture, InactiveObjectDefersAwakeUntilActivated) {
  GameObject* go = scene.CreateObject("x");
  go->SetActive(false);
  // The component is added while its object is inactive, so even Awake has to wait for the
  // activation.
  go->AddComponent<Traced>("x");
  Frames(2);
  EXPECT_TRUE(g_trace.empty());
  go->SetActive(true);
  Frames(1);
  std::vector<std::string> want = {"x:Awake", "x:OnEnable", "x:Start", "x:Update"};
  EXPECT_EQ(g_trace, want);
}

TEST_F(SceneFixture, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* go = scene.CreateObject("x");
  auto* t = go->AddComponent<Traced>("x");
  Ref<Traced> ref(t);
  Frames(1);
  g_trace.clear();
  scene.Destroy(go);
  // Until the frame ends the object is still alive, and it even gets one more Update, but lookup
  // by name already leaves it out. The Ref turns false once the object is really gone.
  EXPECT_TRUE(ref);
  EXPECT_EQ(scene.FindByName("x"), nullptr);
  Frames(1);
  std::vector<std::string> want = {"x:Update", "x:OnDisable", "x:OnDestroy"};
  EXPECT_EQ(g_trace, want);
  EXPECT_FALSE(ref);
}

TEST_F(SceneFixture, PathLookupFindsInactiveChildrenAndRejectsEmptySegments) {
  GameObject* a = scene.CreateObject("a");
  GameObject* c = a->CreateChild("b")->CreateChild("c");
  a->Find("b")->SetActive(false);
  EXPECT_EQ(a->Find("b/c"), c);
  EXPECT_EQ(a->Find("b//c"), nullptr);
  EXPECT_EQ(a->Find("b/x"), nullptr);
  // "c" was never deactivated itself; its parent "b" was, and that is enough to hide it from the
  // plain name lookup. Path lookup, and name lookup with true as second argument, still find it.
  EXPECT_EQ(scene.FindByName("c"), nullptr);
  EXPECT_EQ(scene.FindByName("c", true), c);
}

struct Scheduler : Component {
  std::vector<std::string>* log;
  explicit Scheduler(std::vector<std::string>* l) : log(l) {}
};

TEST_F(SceneFixture, DelayedCallRunsOnceItsGameTimeHasPassedAndDiesWithItsOwner) {
  std::vector<std::string> log;
  GameObject* go = scene.CreateObject("s");
  auto* s = go->AddComponent<Scheduler>(&log);
  Frames(1);
  s->Invoke("Late", 0.5f, [&] { log.push_back("late"); });
  s->Invoke("Never", 0.5f, [&] { log.push_back("never"); });
  s->CancelInvoke("Never");
  // 0.5 s is 30 frames: not yet after 29, due at 30.
  Frames(29);
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"late"});
  // Due after 6 frames, so the 20 frames below would show it if the call outlived its owner.
  s->Invoke("Gone", 0.1f, [&] { log.push_back("gone"); });
  scene.Destroy(go);
  Frames(20);
  EXPECT_EQ(log, std::vector<std::string>{"late"});
}

TEST_F(SceneFixture, ZeroDelayCallScheduledInUpdateWaitsForTheNextFrame) {
  struct Once : Component {
    int* ran;
    explicit Once(int* r) : ran(r) {}
    bool scheduled = false;
    void Update() override {
      // Were a zero-delay call served in the frame that scheduled it, ran would already be 1 after
      // the first frame.
      if (!scheduled) Invoke("x", 0, [this] { ++*ran; });
      scheduled = true;
    }
  };
  int ran = 0;
  scene.CreateObject("o")->AddComponent<Once>(&ran);
  Frames(1);
  EXPECT_EQ(ran, 0);
  Frames(1);
  EXPECT_EQ(ran, 1);
}

// Counts its progress through the three kinds of wait: 1 as soon as it starts, 2 a frame later, 3
// once another 0.5 s has passed, and -1 when the caller has raised the counter to 100 or more.
Routine Counter(int* steps) {
  ++*steps;
  co_await WaitForFrame{};
  ++*steps;
  co_await WaitForSeconds{0.5f};
  ++*steps;
  co_await WaitUntil{[steps] { return *steps >= 100; }};
  *steps = -1;
}

TEST_F(SceneFixture, RoutineRunsToItsFirstWaitAndResumesAfterEach) {
  int steps = 0;
  GameObject* go = scene.CreateObject("r");
  auto* c = go->AddComponent<Scheduler>(nullptr);
  c->StartCoroutine(Counter(&steps));
  EXPECT_EQ(steps, 1);
  Frames(1);
  EXPECT_EQ(steps, 2);
  // The 0.5 s wait began in the frame just stepped, so it ends 30 frames later: still 2 after 29,
  // then 3 after one more.
  Frames(29);
  EXPECT_EQ(steps, 2);
  Frames(1);
  EXPECT_EQ(steps, 3);
  steps = 100;
  Frames(1);
  EXPECT_EQ(steps, -1);
  EXPECT_EQ(scene.RoutineCount(), 0u);
}

TEST_F(SceneFixture, RoutineStopsWhenItsObjectIsDeactivatedButNotWhenItsComponentIsDisabled) {
  int a = 0, b = 0;
  GameObject* go = scene.CreateObject("r");
  auto* c = go->AddComponent<Scheduler>(nullptr);
  c->StartCoroutine(Counter(&a));
  // Disabling the component leaves its routine running, so the next frame still takes a to 2. A
  // new routine can even be started on the disabled component.
  c->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(a, 2);
  c->StartCoroutine(Counter(&b));
  // Deactivating ends both routines for good, and activating again does not resume them. The 40
  // frames that follow are longer than the 0.5 s wait, so a surviving routine would have moved its
  // counter.
  go->SetActive(false);
  go->SetActive(true);
  Frames(40);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

Routine Thrower() {
  co_await WaitForFrame{};
  throw std::runtime_error("boom");
}

TEST_F(SceneFixture, ExceptionInARoutineEndsOnlyThatRoutine) {
  int steps = 0;
  auto* c = scene.CreateObject("r")->AddComponent<Scheduler>(nullptr);
  c->StartCoroutine(Thrower());
  c->StartCoroutine(Counter(&steps));
  Frames(1);
  // The throwing routine was started first, and the second one still resumes in that same frame
  // and is the one left in the count.
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(scene.RoutineCount(), 1u);
}

struct Manager : SingletonComponent<Manager> {};

TEST_F(SceneFixture, SingletonRegistersTheFirstAndADuplicateRemovesItself) {
  auto* first = scene.CreateObject("m1")->AddComponent<Manager>();
  GameObject* second = scene.CreateObject("m2");
  second->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), first);
  // The duplicate's component is gone after a frame, while Instance() pointed to the first one all
  // along.
  Frames(1);
  EXPECT_EQ(second->GetComponent<Manager>(), nullptr);
  EXPECT_NE(scene.FindByName("m2"), nullptr);  // only the component goes
}

TEST_F(SceneFixture, PauseStepRunsAtTheEndOfTheFrameAndReturnOnlyAfterAPause) {
  struct Pausing : Component {
    std::vector<bool>* seen;
    explicit Pausing(std::vector<bool>* s) : seen(s) {}
    void OnApplicationPause(bool p) override { seen->push_back(p); }
  };
  std::vector<bool> seen;
  scene.CreateObject("p")->AddComponent<Pausing>(&seen);
  // A return without a pause before it is dropped, so nothing is delivered.
  scene.RequestPause(false);
  Frames(1);
  EXPECT_TRUE(seen.empty());
  scene.RequestPause(true);
  EXPECT_TRUE(seen.empty());
  Frames(1);
  scene.RequestPause(false);
  Frames(1);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Each link's destroy step destroys the next one, so one frame's destroy loop never runs dry.
struct ChainLink : Component {
  GameObject* next = nullptr;
  void OnDestroy() override {
    if (next) scene()->Destroy(next);
  }
};

// Each pass destroys one link and thereby queues the next, so 150 links need more than the 100
// passes allowed in a frame. The last link therefore survives the first frame, with one warning,
// and the remaining links go in the second without another.
TEST_F(SceneFixture, DestroyChainLongerThanThePassCapWarnsAndFinishesNextFrame) {
  std::vector<std::string> warnings;
  int sink = Log::AddSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Warning) warnings.push_back(line);
  });
  std::vector<GameObject*> links;
  for (int i = 0; i < 150; ++i) links.push_back(scene.CreateObject("link" + std::to_string(i)));
  for (int i = 0; i + 1 < 150; ++i) links[i]->AddComponent<ChainLink>()->next = links[i + 1];
  scene.Destroy(links[0]);
  Frames(1);
  EXPECT_NE(scene.FindByName("link149", true), nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("100 passes"), std::string::npos);
  Frames(1);
  EXPECT_EQ(scene.FindByName("link149", true), nullptr);
  EXPECT_EQ(warnings.size(), 1u);
  // The sink writes to the local warnings vector, so it must be removed before the test returns.
  Log::RemoveSink(sink);
}

TEST_F(SceneFixture, StageHookRunsWhileItsHandleLivesAndAHandleMayOutliveItsScene) {
  int runs = 0;
  {
    // The hook is removed when its handle leaves this block, which is why the frame after it adds
    // nothing to runs.
    StageHook hook = scene.AddStageHook(Scene::Stage::Late, [&] { ++runs; });
    Frames(2);
    EXPECT_EQ(runs, 2);
  }
  Frames(1);
  EXPECT_EQ(runs, 2);
  // A step that removes itself runs to its end and never again.
  StageHook self;
  // The handle is declared before this assignment so that the step can capture it by reference and
  // remove itself. Two frames then raise runs only from 2 to 3.
  self = scene.AddStageHook(Scene::Stage::Late, [&] {
    ++runs;
    self.Remove();
  });
  Frames(2);
  EXPECT_EQ(runs, 3);
  StageHook outliving;
  {
    Scene other;
    outliving = other.AddStageHook(Scene::Stage::Late, [&] { ++runs; });
    EXPECT_TRUE(outliving.active());
  }
  // The scene is gone by now; the handle must notice that and report itself inactive.
  EXPECT_FALSE(outliving.active());
}

}  // namespace

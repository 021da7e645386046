/*
 * Checks how particle effects are spawned, drawn, counted and removed, and how broken templates
 * are rejected. The fixture adds a ParticleManager that knows one effect, "clear", to the
 * decoration scene; Frame steps the effects first and then runs the manager's task, which is where
 * finished effects leave the playing count. ExUtils::ShowPs is tested as a separate route that
 * plays a template by path without the manager. The template test runs without the fixture and
 * collects error lines through its own log sink.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "game/core/ExUtils.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/ParticleSystem.h"
#include "game/ui/ParticleTemplate.h"
#include "tests/ui/DecorationFixture.h"

namespace {

struct ParticleManagerTest : DecorationFixture {
  void SetUp() override {
    DecorationFixture::SetUp();
    manager = scene->CreateObject("ParticleManager")->AddComponent<ParticleManager>();
    // The list is filled before Initialize because that call loads the templates it names; a name
    // added later would not be playable.
    manager->_useParticles = {"clear"};
    manager->Initialize();
  }
  // One frame as the game runs it: the effects step, then the manager's task.
  void Frame() {
    Frames(1);
    manager->UpdateTask();
  }
  ParticleManager* manager = nullptr;
};

TEST_F(ParticleManagerTest, TwoEffectsEndingInTheSameFrameSideBySideAreRemovedOnTwoFrames) {
  ParticleSystem* a = manager->PlayParticle("clear", {0, 0, 0}, 1.0f);
  ParticleSystem* b = manager->PlayParticle("clear", {0, 0, 0}, Color{1, 0.5f, 0.5f, 1});
  ASSERT_TRUE(a && b);
  int frames = 0;
  // Steps the effects without the manager's task, so both finished effects are still in its list
  // when the loop ends. The cap of 600 frames makes an effect that never ends fail the test
  // instead of hanging it.
  while (a->isPlaying() && frames < 600) {
    Frames(1);
    ++frames;
    if (frames == 60) manager->PlayParticle("clear", {0, 0, 0}, 2.0f);  // still playing at the end
  }
  ASSERT_FALSE(b->isPlaying());
  // Frames are 1/60 s long, so the tolerance of 0.05 s allows about three frames.
  EXPECT_NEAR(frames / 60.0, a->duration(), 0.05);
  // Three effects are listed and two have ended. Each task call takes out one finished effect: 3
  // becomes 2 here, then 1 in the next Frame, and the last Frame leaves 1 because the third effect
  // is still playing.
  manager->UpdateTask();
  EXPECT_EQ(manager->playingCount(), 2u);
  Frame();
  EXPECT_EQ(manager->playingCount(), 1u);
  Frame();
  EXPECT_EQ(manager->playingCount(), 1u);
}

TEST_F(ParticleManagerTest, TheClearBurstDrawsAndLeavesNothingOnceRemoved) {
  EXPECT_EQ(LitPixels(), 0);
  ParticleSystem* p = manager->PlayParticle("clear", {0, 300, 0}, 1.0f);
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_GT(p->particleCount(), 50u);
  EXPECT_GT(LitPixels(), 3000);
  for (int i = 0; i < 300 && manager->playingCount() > 0; ++i) Frame();
  Frames(1);  // the removed effect's object goes at the end of the frame
  EXPECT_EQ(manager->playingCount(), 0u);
  EXPECT_EQ(LitPixels(), 0);
  EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(ParticleManagerTest, AnEffectThatWasNotLoadedIsAnErrorAndSpawnsNothing) {
  EXPECT_EQ(manager->PlayParticle("confetti", {0, 0, 0}, 1.0f), nullptr);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("confetti"), std::string::npos);
  EXPECT_EQ(manager->playingCount(), 0u);
}

TEST_F(ParticleManagerTest, ANameListedTwiceOrMissingIsLoggedAndTheRestLoads) {
  auto* other = scene->CreateObject("Second")->AddComponent<ParticleManager>();
  other->_useParticles = {"clear", "clear", "missing"};
  // Drops what was logged before, so that the counts below cover this Initialize alone.
  logs.clear();
  other->Initialize();
  EXPECT_NE(other->Template("clear"), nullptr);
  EXPECT_EQ(other->Template("missing"), nullptr);
  int listedTwice = 0, missing = 0;
  for (auto& p : logs) {
    listedTwice += p.find("listed twice") != std::string::npos;
    missing += p.find("Prefab/Particle/missing") != std::string::npos;
  }
  EXPECT_EQ(listedTwice, 1);
  // At least one, since more than one log line may name the missing path.
  EXPECT_GE(missing, 1);
}

TEST_F(ParticleManagerTest, ShowPsPlaysATemplateByPathOnceAndDestroysItAfterItsDuration) {
  ExUtils::ShowPs("Prefab/Particle/clear", {0, 100, 0}, {2, 2, 2});
  // No template has this path, so the call adds nothing and the canvas still has a single child
  // below.
  ExUtils::ShowPs("Prefab/Particle/none", {0, 100, 0}, {1, 1, 1});
  GameObject* effect = canvas->Find("clear(Clone)");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(canvas->children().size(), 1u);
  EXPECT_FLOAT_EQ(effect->transform().localScale.x, 2);
  EXPECT_FLOAT_EQ(effect->transform().position().y, 100);
  auto* system = effect->GetComponent<ParticleSystem>();
  // Stops one frame short of the duration, when the object must still exist; the two frames after
  // it cross the end. With a duration of 1 s that would be frame 59 and then frame 61.
  Frames(static_cast<int>(system->duration() * 60) - 1);
  EXPECT_NE(canvas->Find("clear(Clone)"), nullptr);
  Frames(2);
  EXPECT_EQ(canvas->Find("clear(Clone)"), nullptr);
  EXPECT_EQ(manager->playingCount(), 0u);  // not one of the manager's effects
}

TEST(ParticleTemplate, ABrokenFieldRejectsTheTemplateWithItsName) {
  struct Case {
    const char* json;
    const char* field;
  };
  const Case cases[] = {
      {R"([])", "must be an object"},
      {R"({"duration": 0, "bursts": []})", "duration"},
      {R"({"duration": 1})", "bursts"},
      {R"({"bursts": [{"count": -1}]})", "count"},
      {R"({"bursts": [{"count": 2.5}]})", "count"},
      {R"({"bursts": [{"lifetime": [1, 0.5]}]})", "lifetime"},
      {R"({"bursts": [{"speed": "fast"}]})", "speed"},
      {R"({"bursts": [{"colors": ["red"]}]})", "colour"},
      {R"({"bursts": [{"colors": []}]})", "colors"},
      {R"({"bursts": [{"sprite": "Image/particle/none"}]})", "Image/particle/none"},
      {R"({"looping": 1, "bursts": []})", "looping"},
  };
  // There is no fixture here to set the root, and the sprite case has to look up a path under the
  // assets folder.
  Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/assets");
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    // The sink holds a reference to this iteration's errors vector, so it has to be removed before
    // the vector goes out of scope. Filtering by level keeps lower log levels from upsetting the
    // count of exactly one error.
    int sink = Log::AddSink([&](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
    auto t = ParticleTemplate::FromJson(nlohmann::json::parse(c.json), "probe");
    Log::RemoveSink(sink);
    EXPECT_EQ(t, nullptr) << c.json;
    ASSERT_EQ(errors.size(), 1u) << c.json;
    EXPECT_NE(errors[0].find("probe"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
  }
}

}  // namespace

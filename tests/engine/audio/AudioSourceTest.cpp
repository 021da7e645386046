/*
 * Plays clips through AudioSource in a scene whose output is a RecordingOutput, so a test sees
 * both what the source reports and which starts reached the output. The fixture resets the clock,
 * points the asset root at a temporary folder and collects log lines. Tests write a sound file
 * there, load it, give it to a source and step the scene by exact frames. The last test does
 * without the fixture and runs Audio::Init itself.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/resources/TextAssets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/engine/audio/RecordingOutput.h"
#include "tests/support/TempDir.h"

namespace {
using namespace audio_test;

// Frames of 1/64 s: every frame time is exact, so both sides of a boundary are exact.
constexpr float kFrame = 1.0f / 64;

struct AudioSourceTest : ::testing::Test {
  void SetUp() override {
    Time::Reset();
    // The recorder keeps a pointer to `starts`, so TearDown puts another output in place before
    // the fixture's members are destroyed.
    Audio::Use(std::make_unique<RecordingOutput>(&starts));
    // The asset root is shared by the whole process; the old one is kept here and put back in
    // TearDown.
    _root = TextAssets::Root();
    TextAssets::SetRoot(assets.path());
    std::filesystem::create_directories(assets.file("sound"));
    _sink = Log::AddSink([this](LogLevel, const std::string& line) { log.push_back(line); });
  }
  void TearDown() override {
    Log::RemoveSink(_sink);
    TextAssets::SetRoot(_root);
    Audio::UseSilent();
  }
  // Writes the file afresh on every call, then loads it by its path under the root without the
  // extension. At 8000 Hz a clip of 0.5 s holds 4000 samples.
  std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds, bool streamed = false) {
    WriteFile(assets.file("sound/" + name + ".wav"), WavBytes(seconds));
    return AudioClip::Load("sound/" + name, streamed);
  }
  // Each call adds another object, so several sources can share one clip. A null clip is allowed;
  // the scene owns the source.
  AudioSource* Source(std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto* s = scene.CreateObject("source")->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    s->loop = loop;
    return s;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Frame(kFrame);
  }

  TempDir assets;
  Scene scene;
  std::vector<RecordingOutput::Started> starts;
  std::vector<std::string> log;

 private:
  std::string _root;
  int _sink = 0;
};

TEST_F(AudioSourceTest, AOneShotPlaysForItsClipsLengthOnTheGameClock) {
  AudioSource* s = Source(Clip("half", 0.5));
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  Frames(31);  // 0.484 s
  EXPECT_TRUE(s->isPlaying());
  // The end belongs to the silent side: at 32/64 s, exactly the clip's length, the source has
  // already stopped.
  Frames(1);  // 0.5 s
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ADelayedStartCountsAsPlayingWhileWaitingAndEndsDelayPlusLengthLater) {
  AudioSource* s = Source(Clip("quarter", 0.25));
  Frames(2);
  s->PlayDelayed(0.5f);  // at 1/32 s
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(starts.empty());
  Frames(31);  // 0.515 s: still waiting
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(s->isPlaying());
  Frames(1);  // 0.53125 s: due
  ASSERT_EQ(starts.size(), 1u);
  // The start counts from the moment asked for, 0.03125 + 0.5 = 0.53125 s, which is frame 34.
  EXPECT_DOUBLE_EQ(starts[0].startTime, 2 * kFrame + 0.5);
  Frames(15);
  EXPECT_TRUE(s->isPlaying());
  Frames(1);  // 0.78125 s = start + 0.25
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedOrDisabled) {
  AudioSource* a = Source(Clip("short", 0.125), true);
  AudioSource* b = Source(a->clip, true);
  a->Play();
  b->Play();
  // 200 frames are 3.125 s, or 25 lengths of the clip.
  Frames(200);
  EXPECT_TRUE(a->isPlaying());
  a->Stop();
  EXPECT_FALSE(a->isPlaying());
  b->SetEnabled(false);
  EXPECT_FALSE(b->isPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsFromTheBeginning) {
  AudioSource* s = Source(Clip("half", 0.5));
  s->Play();
  Frames(16);
  // Played again at 0.25 s, the clip now ends at 0.75 s instead of 0.5 s: still playing after 47
  // frames, over after 48.
  s->Play();
  Frames(31);
  EXPECT_TRUE(s->isPlaying());
  Frames(1);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, SoundsOfOneClipOverlapStreamedOrNot) {
  for (bool streamed : {true, false}) {
    auto clip = Clip(streamed ? "music" : "effect", 0.5, streamed);
    AudioSource* first = Source(clip);
    AudioSource* second = Source(clip);
    first->Play();
    Frames(16);
    second->Play();
    EXPECT_TRUE(first->isPlaying()) << streamed;
    // Frame 32 of this pass ends the first sound; the second, begun at frame 16, runs until frame
    // 48.
    Frames(16);
    EXPECT_FALSE(first->isPlaying()) << streamed;
    EXPECT_TRUE(second->isPlaying()) << streamed;
  }
}

TEST_F(AudioSourceTest, AMissingOrRefusedClipLogsOneLineAndItsSourcePlaysSilence) {
  for (const char* path : {"sound/absent", "../outside", "sound//double"}) {
    log.clear();
    auto clip = AudioClip::Load(path);
    EXPECT_EQ(clip, nullptr) << path;
    EXPECT_EQ(log.size(), 1u) << path;
  }
  // This file exists, so it is the content that gets refused, not the path.
  WriteFile(assets.file("sound/noise.wav"), "RIFF garbage");
  log.clear();
  EXPECT_EQ(AudioClip::Load("sound/noise"), nullptr);
  EXPECT_EQ(log.size(), 1u);

  AudioSource* s = Source(nullptr);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  Frames(1);
  EXPECT_TRUE(starts.empty());
}

TEST_F(AudioSourceTest, AnOggClipIsFoundBeforeAWavOfTheSameName) {
  WriteFile(assets.file("sound/both.wav"), WavBytes(0.5));
  // The last page's position over the rate gives 16000 / 8000 = 2 s against the WAV's 0.5 s, so
  // the length shows which file was loaded.
  WriteFile(assets.file("sound/both.ogg"), OggPage(0, 1, 0, VorbisIdHeader(8000)) + OggPage(16000, 1, 1, "x"));
  auto clip = AudioClip::Load("sound/both");
  ASSERT_NE(clip, nullptr);
  EXPECT_DOUBLE_EQ(clip->length(), 2.0);
}

TEST(AudioInitTest, WithoutASoundDeviceTheSilentOutputIsChosenWithOneLogLine) {
  // SDL's dummy driver opens but plays nothing and keeps no game time.
  const char* before = getenv("SDL_AUDIODRIVER");
  // Copied before setenv, which may invalidate the pointer getenv returned; afterwards `before`
  // only tells whether the variable was set.
  std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::string> lines;
  int sink = Log::AddSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
  Audio::Init();  // opens on a thread: the line comes once the opening is over
  EXPECT_TRUE(Audio::IsSilent());
  Log::RemoveSink(sink);
  EXPECT_EQ(lines.size(), 1u);
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  Audio::UseSilent();
}

}  // namespace

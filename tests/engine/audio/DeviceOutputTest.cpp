#include "engine/audio/DeviceOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/engine/audio/RecordingOutput.h"
#include "tests/support/TempDir.h"

namespace {
using namespace audio_test;

// A device output whose opening is held until the test lets it end, with a device that
// records its starts, or with none.
struct DeviceOutputTest : ::testing::Test {
  void SetUp() override {
    Time::Reset();
    WriteFile(dir.file("music.wav"), WavBytes(2.0));
    WriteFile(dir.file("click.wav"), WavBytes(0.25));
    _sink = Log::AddSink([this](LogLevel, const std::string& line) { log.push_back(line); });
  }
  void TearDown() override { Log::RemoveSink(_sink); }

  std::unique_ptr<DeviceOutput> Output(bool withDevice) {
    return std::make_unique<DeviceOutput>([this, withDevice](std::string& why) -> std::unique_ptr<AudioOutput> {
      opening = true;
      released.wait_for(std::chrono::seconds(10));  // a failed check must not hang the run
      if (!withDevice) {
        why = "no card";
        return nullptr;
      }
      return std::make_unique<RecordingOutput>(&starts);
    });
  }
  std::shared_ptr<AudioClip> Clip(AudioOutput& out, const char* name) {
    return out.LoadClip(name, dir.file(std::string(name) + ".wav"), false);
  }
  void Frame(float seconds, DeviceOutput& out) {
    Time::time += seconds;
    out.Poll();
  }

  TempDir dir;
  std::atomic<bool> opening = false;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::vector<RecordingOutput::Started> starts;
  std::vector<std::string> log;

 private:
  int _sink = 0;
};

TEST_F(DeviceOutputTest, VoicesStartedWhileTheDeviceOpensWaitAndThenPlayOnIt) {
  auto out = Output(true);
  auto music = Clip(*out, "music");
  auto click = Clip(*out, "click");
  ASSERT_TRUE(music && click);
  EXPECT_DOUBLE_EQ(music->length(), 2.0);  // a stand-in knows its length before the device
  AudioOutput::Voice loop = out->Start(*music, true, 0.5f, 0);
  AudioOutput::Voice stopped = out->Start(*click, false, 1, 0);
  out->Stop(stopped);
  out->Poll();
  EXPECT_FALSE(opening);  // not before the first frame is out
  EXPECT_TRUE(out->IsPlaying(loop));  // waiting counts as playing
  EXPECT_FALSE(out->IsPlaying(stopped));
  out->Poll();  // the second frame begins the opening

  release.set_value();
  out->Settled();
  ASSERT_EQ(starts.size(), 1u);  // the stopped voice never reaches the device
  EXPECT_EQ(starts[0].clip, "music");
  EXPECT_TRUE(starts[0].loop);
  EXPECT_FLOAT_EQ(starts[0].volume, 0.5f);
  EXPECT_TRUE(out->IsPlaying(loop));
  out->Stop(loop);
  EXPECT_FALSE(out->IsPlaying(loop));

  // Clips and voices after the opening go straight to the device.
  AudioOutput::Voice later = out->Start(*click, false, 1, Time::time);
  EXPECT_EQ(starts.size(), 2u);
  EXPECT_TRUE(out->IsPlaying(later));
  EXPECT_TRUE(log.empty());
}

TEST_F(DeviceOutputTest, WithoutADeviceWaitingVoicesGoSilentOnTheGameClockWithOneLogLine) {
  auto out = Output(false);
  auto click = Clip(*out, "click");
  auto music = Clip(*out, "music");
  AudioOutput::Voice early = out->Start(*click, false, 1, 0);  // 0.25 s, over before the opening ends
  AudioOutput::Voice one = out->Start(*music, false, 1, 0);    // 2 s
  Frame(0.5f, *out);
  EXPECT_TRUE(out->IsPlaying(early));  // still waiting: nobody knows yet
  release.set_value();
  EXPECT_EQ(out->Settled().Name(), "silent");
  EXPECT_FALSE(out->IsPlaying(early));  // dropped, not played late
  EXPECT_TRUE(out->IsPlaying(one));
  Frame(1.49f, *out);
  EXPECT_TRUE(out->IsPlaying(one));
  Frame(0.02f, *out);
  EXPECT_FALSE(out->IsPlaying(one));  // ended where it would have on a device
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("No sound device (no card)"), std::string::npos);
}

}  // namespace

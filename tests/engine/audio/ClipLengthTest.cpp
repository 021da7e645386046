/*
 * Checks that ClipLength::OfBytes works out a sound's playing time from the bytes of a WAV or Ogg
 * file, and gives no value for data it cannot measure. The files are built in memory and run
 * through one table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/ClipLength.h"
#include "tests/engine/audio/AudioTestFiles.h"

namespace {
using namespace audio_test;

// The third page carries half the final granule, so taking the length from the wrong page would
// give a different time.
std::string Ogg(const std::string& idHeader, uint64_t lastGranule) {
  const uint32_t serial = 77;
  return OggPage(0, serial, 0, idHeader) + OggPage(0, serial, 1, "comments") +
         OggPage(lastGranule / 2, serial, 2, "audio") + OggPage(lastGranule, serial, 3, "audio");
}

struct LengthCase {
  const char* name;
  std::string bytes;
  std::optional<double> seconds;
};

TEST(ClipLengthTest, ReadsThePlayingTimeFromTheHeaders) {
  // Opus: (48312 - 312) / 48000 = 1 s. Cutting the WAV at 36 bytes ends it right before its data
  // chunk.
  const LengthCase cases[] = {
      {"wav", WavBytes(0.5), 0.5},
      {"wav with a padded chunk before fmt", WavBytes(1.25, true), 1.25},
      {"vorbis at 24 kHz", Ogg(VorbisIdHeader(24000), 48000), 2.0},
      {"opus counts at 48 kHz after its pre-skip", Ogg(OpusHead(312), 48000 + 312), 1.0},
      {"vorbis whose last page is of another stream",
       Ogg(VorbisIdHeader(8000), 8000) + OggPage(999999, 5, 0, "other"), 1.0},
      {"wav without a data chunk", WavBytes(0.5).substr(0, 36), std::nullopt},
      {"ogg of an unknown codec", Ogg("\x01speex", 1000), std::nullopt},
      {"ogg cut inside its first page", Ogg(VorbisIdHeader(8000), 8000).substr(0, 30), std::nullopt},
      {"text", "not a sound at all", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const LengthCase& c : cases) {
    auto got = ClipLength::OfBytes(c.bytes);
    ASSERT_EQ(got.has_value(), c.seconds.has_value()) << c.name;
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *c.seconds) << c.name;
    }
  }
}

}  // namespace

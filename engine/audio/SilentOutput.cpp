/*
 * Tracks voices by time alone: starting one stores the game time at which it would end, and the
 * playing query compares that time with the clock. Nothing runs per frame; entries that have run
 * out stay in the map until the next start sweeps them.
 */
#include "engine/audio/SilentOutput.h"

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLength.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace {
// Game time is a sum of frame steps; a voice that ends on a frame's time counts as ended.
constexpr double kEpsilon = 1e-9;
}  // namespace

std::shared_ptr<AudioClip> SilentOutput::LoadClip(const std::string& name, const std::string& file, bool streamed) {
  auto length = ClipLength::OfFile(file);
  if (!length) {
    Log::Warning("Sound clip " + name + " is not a WAV or Ogg file that can be read; it plays as silence");
    return nullptr;
  }
  return std::make_shared<AudioClip>(name, file, *length, streamed);
}

AudioOutput::Voice SilentOutput::Start(const AudioClip& clip, bool loop, float, double startTime) {
  ForgetFinished();
  // A 2 s clip started at 10 ends at 12. A looping clip of zero length keeps a finite end, so it
  // does not play forever.
  double end = loop && clip.length() > 0 ? std::numeric_limits<double>::infinity() : startTime + clip.length();
  Voice v = NextVoice();
  _ends[v] = end;
  return v;
}

bool SilentOutput::IsPlaying(Voice voice) const {
  auto it = _ends.find(voice);
  return it != _ends.end() && Time::time + kEpsilon < it->second;
}

void SilentOutput::Stop(Voice voice) { _ends.erase(voice); }

void SilentOutput::ForgetFinished() {
  // The exact negation of the test in IsPlaying, so a voice is dropped only once it already reads
  // as ended.
  std::erase_if(_ends, [](const auto& entry) { return Time::time + kEpsilon >= entry.second; });
}

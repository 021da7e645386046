#include "SilentOutput.h"

#include <limits>

#include "AudioClip.h"
#include "ClipLength.h"
#include "core/Log.h"
#include "scene/Time.h"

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
  return std::make_shared<AudioClip>(name, *length, streamed);
}

AudioOutput::Voice SilentOutput::Start(const AudioClip& clip, bool loop, float, double startTime) {
  ForgetFinished();
  if (clip.streamed())
    for (auto& [id, p] : _voices)
      if (p.stream) p.end = 0;
  double end = loop && clip.length() > 0 ? std::numeric_limits<double>::infinity() : startTime + clip.length();
  Voice v = NextVoice();
  _voices[v] = Playing{end, clip.streamed()};
  return v;
}

bool SilentOutput::IsPlaying(Voice voice) const {
  auto it = _voices.find(voice);
  return it != _voices.end() && Time::time + kEpsilon < it->second.end;
}

void SilentOutput::Stop(Voice voice) { _voices.erase(voice); }

void SilentOutput::ForgetFinished() {
  std::erase_if(_voices, [](const auto& entry) { return Time::time + kEpsilon >= entry.second.end; });
}

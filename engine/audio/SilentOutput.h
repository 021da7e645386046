#pragma once
#include <unordered_map>

#include "engine/audio/AudioOutput.h"

// The output used when no sound device opens (headless runs, tests, CI machines). It
// makes no sound but keeps every voice with its end on the game clock, read from the
// file's headers, so code that polls "is playing" sees the same as with a device.
class SilentOutput : public AudioOutput {
 public:
  std::string Name() const override { return "silent"; }
  std::shared_ptr<AudioClip> LoadClip(const std::string& name, const std::string& file, bool streamed) override;
  Voice Start(const AudioClip& clip, bool loop, float volume, double startTime) override;
  bool IsPlaying(Voice voice) const override;
  void Stop(Voice voice) override;
  void SetVolume(Voice, float) override {}

 private:
  void ForgetFinished();

  std::unordered_map<Voice, double> _ends;  // game time; infinite while looping
};

#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentOutput.h"
#include "engine/scene/Time.h"

// The silent output, also noting every start: which clip, looped or not, the game time
// the sound counts from and the frame time it was served at.
class RecordingOutput : public SilentOutput {
 public:
  struct Started {
    std::string clip;
    bool loop;
    float volume;
    double startTime;
    double servedAt;
  };

  explicit RecordingOutput(std::vector<Started>* log) : _log(log) {}

  Voice Start(const AudioClip& clip, bool loop, float volume, double startTime) override {
    _log->push_back(Started{clip.name(), loop, volume, startTime, Time::time});
    return SilentOutput::Start(clip, loop, volume, startTime);
  }

 private:
  std::vector<Started>* _log;
};

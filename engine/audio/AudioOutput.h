#pragma once
#include <cstdint>
#include <memory>
#include <string>

class AudioClip;

// Where sources send their sound: a sound device, or silence timed on the game clock.
// A started clip is a voice, named by a number that is never reused, so a source can
// poll and stop its own voice even after the channel went to another sound. Voices of
// the same clip overlap, streamed or not.
class AudioOutput {
 public:
  using Voice = uint64_t;  // 0: nothing started

  virtual ~AudioOutput() = default;

  // A readable name for log lines ("SDL_mixer", "silent").
  virtual std::string Name() const = 0;
  // Decodes (sample) or opens (stream) a file; null with one log line when it cannot.
  virtual std::shared_ptr<AudioClip> LoadClip(const std::string& name, const std::string& file, bool streamed) = 0;
  // Starts a clip as if it began at game time `startTime` (a delayed start that is
  // served a little late still ends on time); volume 0..1.
  virtual Voice Start(const AudioClip& clip, bool loop, float volume, double startTime) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  // Once a frame on the main thread: an output that finishes work begun elsewhere (a device
  // opened on a thread) takes it up here.
  virtual void Poll() {}

 protected:
  static Voice NextVoice() {
    static Voice last = 0;
    return ++last;
  }
};

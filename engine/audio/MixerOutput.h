#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;
struct MixerLibrary;

// The sound device through SDL_mixer: sample clips play on mixing channels (more are
// allocated when all are busy), a streamed clip on SDL_mixer's one music stream. When
// the stream is busy, a streamed clip is decoded once and plays on a channel, so music
// can overlap itself like any other sound. Each channel remembers the voice it was last
// given, so an old voice never reads the sound that took its channel over.
class MixerOutput : public AudioOutput {
 public:
  // Opens the default device; null (and the reason in `why`) when there is none, or
  // when only SDL's dummy driver is there, which plays nothing and keeps no game time.
  static std::unique_ptr<MixerOutput> Open(std::string& why);
  ~MixerOutput() override;

  std::string Name() const override { return "SDL_mixer"; }
  std::shared_ptr<AudioClip> LoadClip(const std::string& name, const std::string& file, bool streamed) override;
  Voice Start(const AudioClip& clip, bool loop, float volume, double startTime) override;
  bool IsPlaying(Voice voice) const override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;

 private:
  explicit MixerOutput(const MixerLibrary& mix) : _mix(mix) {}
  // The channel playing the voice, -1 for the music stream, -2 when it is not playing.
  int Where(Voice voice) const;
  Voice StartOnChannel(const AudioClip& clip, Mix_Chunk* chunk, bool loop, float volume);

  const MixerLibrary& _mix;
  static constexpr int kMusic = -1;
  static constexpr int kNowhere = -2;
  std::vector<Voice> _channelVoice;
  Voice _musicVoice = 0;
};

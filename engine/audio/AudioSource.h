#pragma once
#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

class AudioClip;

// Plays one clip on the current audio output: at once or after a delay in game seconds,
// once or looped, always from the start. It counts as playing from Play until the clip
// ends or Stop, including the wait of a delayed start. Disabling or destroying it stops
// its sound. Its owner polls isPlaying to clean up finished one-shots.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;

  float volume() const { return _volume; }
  // 0..1; applies to a sound already playing too.
  void SetVolume(float volume);

  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  void Stop();
  bool isPlaying() const;

  ~AudioSource() override;

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  enum class State { Stopped, Waiting, Started };
  // A delayed start is served by the per-frame step, and by polling, whichever is first.
  void StartIfDue() const;

  float _volume = 1;
  mutable State _state = State::Stopped;
  mutable AudioOutput::Voice _voice = 0;
  double _startAt = 0;
};

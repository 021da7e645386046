/*
 * Runs a source through Stopped, Waiting and Started, with the current output playing the voice.
 * PlayDelayed only records a due time; StartIfDue makes the actual start.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Time.h"

namespace {
// Absorbs rounding in the clock, so a start due this frame does not slip to the next.
constexpr double kEpsilon = 1e-9;
}  // namespace

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  if (_state == State::Started)
    if (AudioOutput* out = Audio::Existing()) out->SetVolume(_voice, _volume);
}

void AudioSource::PlayDelayed(float seconds) {
  Stop();
  // Without a clip there is nothing to wait for: the source reads as stopped at once.
  if (!clip) return;
  _startAt = Time::time + std::max(0.0f, seconds);
  _state = State::Waiting;
  // With no delay the sound starts within this call, not at the next Update.
  StartIfDue();
}

void AudioSource::Stop() {
  if (_state == State::Started)
    if (AudioOutput* out = Audio::Existing()) out->Stop(_voice);
  _state = State::Stopped;
  _voice = 0;
}

bool AudioSource::isPlaying() const {
  StartIfDue();
  switch (_state) {
    case State::Waiting: return true;
    case State::Started: {
      AudioOutput* out = Audio::Existing();
      return out && out->IsPlaying(_voice);
    }
    case State::Stopped: return false;
  }
  return false;
}

void AudioSource::Update() { StartIfDue(); }

void AudioSource::StartIfDue() const {
  if (_state != State::Waiting || Time::time + kEpsilon < _startAt || !clip) return;
  // Passes the due time, not the current time, so the output knows how late the start is.
  _voice = Audio::Output().Start(*clip, loop, _volume, _startAt);
  _state = State::Started;
}

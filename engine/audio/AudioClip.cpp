/*
 * Resolves a resource path to a sound file and lets the current audio output load it, so what the
 * clip's data holds depends on the output in use at that moment.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/resources/TextAssets.h"

AudioClip::AudioClip(std::string name, std::string file, double length, bool streamed, Data data)
    : _name(std::move(name)), _file(std::move(file)), _length(length), _streamed(streamed), _data(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, bool streamed) {
  if (!TextAssets::IsSafePath(path)) {
    Log::Warning("Sound clip path refused: \"" + path + "\"; it plays as silence");
    return nullptr;
  }
  // The .ogg wins when both files exist.
  auto file = TextAssets::FileFor(path, ".ogg");
  if (!file) file = TextAssets::FileFor(path, ".wav");
  if (!file) {
    Log::Warning("Sound clip not found: " + path + " (.ogg or .wav); it plays as silence");
    return nullptr;
  }
  return Audio::Output().LoadClip(path, *file, streamed);
}

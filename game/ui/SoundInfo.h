#pragma once
#include <memory>
#include <string>

class AudioClip;

// The two groups a sound belongs to; each has its own on/off switch.
enum class SoundType { SoundEffect = 0, Music = 1 };

// One row of the sound table: the id callers play, its clip (none when the file is
// missing: the row still plays, as silence), its group, whether it starts looped when
// the sound manager starts and when its group is switched back on, and its volume.
struct SoundInfo {
  std::string id;
  std::shared_ptr<AudioClip> audioClip;
  SoundType type = SoundType::SoundEffect;
  bool playAndLoopOnStart = false;
  float clipVolume = 1.0f;
};

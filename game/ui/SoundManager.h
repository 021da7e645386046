#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SingletonComponent.h"
#include "game/core/ISaveable.h"
#include "game/ui/SoundInfo.h"

// Plays the game's music and sound effects by id from the sound table (soundInfos), keeps
// the sources it started as child objects ("sound_" + id) and removes finished one-shots
// each frame. Music and effects are two groups with their own switch, saved as the
// manager's entry "sound_manager" of the save file. One instance lives for the whole run.
class SoundManager : public SingletonComponent<SoundManager>, public ISaveable {
 public:
  using SoundType = ::SoundType;
  using SoundInfo = ::SoundInfo;

  // A source started for a row of the table; null once its object is gone.
  struct PlayingSound {
    SoundInfo soundInfo;
    Ref<AudioSource> audioSource;
  };

  // What the automation state reports: each sound a Play call started.
  struct RecentPlay {
    std::string id;
    SoundType type;
    bool loop;
    float playDelay;
  };

  // The sound table, searched in order. Filled from assets/sound/SoundTable.json at
  // creation unless rows were put here first.
  std::vector<SoundInfo> soundInfos;
  std::vector<PlayingSound> playingAudioSources;
  std::vector<PlayingSound> loopingAudioSources;

  bool IsMusicOn() const { return _isMusicOn; }
  bool IsSoundEffectsOn() const { return _isSoundEffectsOn; }

  void Play(const std::string& id) { Play(id, false, 0); }
  // A new source each call: the same id played twice plays twice, overlapping.
  void Play(const std::string& id, bool loop, float playDelay);
  // Stops every one-shot and looping sound with that id.
  void Stop(const std::string& id);
  // Stops every one-shot and looping sound of that group.
  void Stop(SoundType type);
  // Switching a group on restarts its play-at-start rows; off stops all its sounds.
  void SetSoundTypeOnOff(SoundType type, bool isOn);

  std::string SaveId() const override { return "sound_manager"; }
  SaveDictionary Save() override;
  // Takes both switches from the saved entry; false (switches untouched) without one.
  bool LoadSave();

  // The sounds started since the last call, oldest first (at most kRecentPlaysKept).
  static std::vector<RecentPlay> TakeRecentPlays();
  static constexpr size_t kRecentPlaysKept = 256;

 protected:
  // Registers with the save store and loads the switches; both on when nothing is saved.
  // This is normally the run's first (and only) read of the save file.
  void Awake() override;
  // Starts, looped, every row marked to play at start (its group's switch still applies).
  void Start() override;
  // Removes the one-shots that stopped playing.
  void Update() override;

 private:
  const SoundInfo* GetSoundInfo(const std::string& id) const;
  AudioSource* CreateAudioSource(const std::string& id);
  void PlayAtStart(SoundType type);
  void StopAllSounds(const std::string& id, std::vector<PlayingSound>& list);
  void StopAllSounds(SoundType type, std::vector<PlayingSound>& list);
  template <class Match>
  void StopWhere(std::vector<PlayingSound>& list, Match matches);
  void DestroySource(PlayingSound& entry);
  bool& Switch(SoundType type) { return type == SoundType::Music ? _isMusicOn : _isSoundEffectsOn; }

  bool _isMusicOn = false;
  bool _isSoundEffectsOn = false;
};

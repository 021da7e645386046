#pragma once
#include <string>

#include "core/ISaveable.h"
#include "scene/SingletonComponent.h"

// Plays the game's music and sound effects by id and keeps the two on/off switches
// (music, effects), which it saves as its own entry "sound_manager" of the save file.
// One instance lives on a manager object of the scene for the whole run.
//
// Still to come: the sound table (soundInfos), the playing and looping source lists,
// Play / Stop / SetSoundTypeOnOff, the per-frame clean-up of finished sounds and the
// play-on-start step. This part holds the switches and their save entry only.
class SoundManager : public SingletonComponent<SoundManager>, public ISaveable {
 public:
  bool IsMusicOn() const { return _isMusicOn; }
  bool IsSoundEffectsOn() const { return _isSoundEffectsOn; }

  std::string SaveId() const override { return "sound_manager"; }
  SaveDictionary Save() override;
  // Takes both switches from the saved entry; false (switches untouched) without one.
  bool LoadSave();

 protected:
  // Registers with the save store and loads the switches; both on when nothing is saved.
  // This is normally the run's first (and only) read of the save file.
  void Awake() override;

 private:
  bool _isMusicOn = false;
  bool _isSoundEffectsOn = false;
};

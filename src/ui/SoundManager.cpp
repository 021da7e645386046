/*
 * Keeps the two sound switches in the save store: Awake registers the component, then loads its
 * entry, and turns both switches on when LoadSave returns false. Save and LoadSave must use the
 * same two keys.
 */
#include "SoundManager.h"

#include "core/SaveManager.h"
#include "core/SaveNode.h"

SaveDictionary SoundManager::Save() {
  return SaveDictionary{{"is_music_on", _isMusicOn}, {"is_sound_effects_on", _isSoundEffectsOn}};
}

bool SoundManager::LoadSave() {
  SaveManager* store = SaveManager::Instance();
  if (!store) return false;
  const nlohmann::json* entry = store->LoadSave(this);
  if (!entry) return false;
  _isMusicOn = SaveNode::GetBool(*entry, "is_music_on");
  _isSoundEffectsOn = SaveNode::GetBool(*entry, "is_sound_effects_on");
  return true;
}

void SoundManager::Awake() {
  if (!CheckInstance()) return;
  if (SaveManager* store = SaveManager::Instance()) store->Register(this);
  if (!LoadSave()) {
    _isMusicOn = true;
    _isSoundEffectsOn = true;
  }
}

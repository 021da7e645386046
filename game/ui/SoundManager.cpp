/*
 * Starts sounds from table rows, each on its own child object, and tracks them in two lists.
 * One-shots leave their list in the per-frame update once they stop playing, while looping sounds
 * stay until a stop call or their group's switch removes them. The switches are settled on
 * creation, before the start step plays the marked rows, because each play checks its group's
 * switch first. Started sounds also go into a log shared by the whole program, which a reader
 * empties.
 */
#include "game/ui/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/core/SaveNode.h"
#include "game/ui/SoundTable.h"

namespace {
// A function-local static, built on first use, so the static TakeRecentPlays can reach it without
// an instance.
std::vector<SoundManager::RecentPlay>& RecentPlays() {
  static std::vector<SoundManager::RecentPlay> plays;
  return plays;
}
}  // namespace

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
  // The table is scene data: it is in place before anything of the manager runs.
  if (soundInfos.empty()) soundInfos = SoundTable::Load();
  if (SaveManager* store = SaveManager::Instance()) store->Register(this);
  playingAudioSources.clear();
  loopingAudioSources.clear();
  if (!LoadSave()) {
    _isMusicOn = true;
    _isSoundEffectsOn = true;
  }
}

void SoundManager::Start() {
  for (size_t i = 0; i < soundInfos.size(); ++i)
    if (soundInfos[i].playAndLoopOnStart) Play(soundInfos[i].id, true, 0);
}

void SoundManager::Update() {
  // Removing an entry moves the next one to the same place, so it is looked at too:
  // neighbours that ended in the same frame both go in that frame.
  for (size_t i = 0; i < playingAudioSources.size();) {
    PlayingSound& entry = playingAudioSources[i];
    if (entry.audioSource && entry.audioSource->isPlaying()) {
      ++i;
      continue;
    }
    DestroySource(entry);
    playingAudioSources.erase(playingAudioSources.begin() + static_cast<long>(i));
  }
}

const SoundInfo* SoundManager::GetSoundInfo(const std::string& id) const {
  for (const SoundInfo& info : soundInfos)
    if (info.id == id) return &info;
  return nullptr;
}

AudioSource* SoundManager::CreateAudioSource(const std::string& id) {
  return gameObject()->CreateChild("sound_" + id)->AddComponent<AudioSource>();
}

void SoundManager::Play(const std::string& id, bool loop, float playDelay) {
  const SoundInfo* found = GetSoundInfo(id);
  if (!found) {
    Log::Error("[SoundManager] There is no Sound Info with the given id: " + id);
    return;
  }
  // A sound refused here is neither queued nor logged. Switching the group on later brings back
  // only rows marked to play at start.
  if (!Switch(found->type)) return;
  SoundInfo info = *found;  // a copy: the entry outlives changes to the table
  AudioSource* source = CreateAudioSource(id);
  source->clip = info.audioClip;
  source->loop = loop;
  source->SetVolume(info.clipVolume);
  source->PlayDelayed(playDelay);  // from the start; no delay when playDelay <= 0
  (loop ? loopingAudioSources : playingAudioSources).push_back(PlayingSound{info, Ref<AudioSource>(source)});

  auto& recent = RecentPlays();
  // Dropping the oldest entry before adding keeps the log at 256 entries or fewer, even when
  // nobody takes it.
  if (recent.size() >= kRecentPlaysKept) recent.erase(recent.begin());
  recent.push_back(RecentPlay{id, info.type, loop, playDelay});
}

// Leaves the list entry in place: callers erase it right afterwards. An entry whose source is
// already gone needs no more than that erase.
void SoundManager::DestroySource(PlayingSound& entry) {
  AudioSource* source = entry.audioSource.get();
  if (!source) return;
  source->Stop();
  if (Scene* s = scene()) s->Destroy(source->gameObject());
}

template <class Match>
void SoundManager::StopWhere(std::vector<PlayingSound>& list, Match matches) {
  // The index moves on only past a kept entry. With A, B, C where A and B match, it stays at 0 for
  // both removals, then passes C.
  for (size_t i = 0; i < list.size();) {
    if (!matches(list[i].soundInfo)) {
      ++i;
      continue;
    }
    DestroySource(list[i]);
    list.erase(list.begin() + static_cast<long>(i));
  }
}

void SoundManager::StopAllSounds(const std::string& id, std::vector<PlayingSound>& list) {
  StopWhere(list, [&](const SoundInfo& info) { return info.id == id; });
}

void SoundManager::StopAllSounds(SoundType type, std::vector<PlayingSound>& list) {
  StopWhere(list, [&](const SoundInfo& info) { return info.type == type; });
}

void SoundManager::Stop(const std::string& id) {
  StopAllSounds(id, playingAudioSources);
  StopAllSounds(id, loopingAudioSources);
}

void SoundManager::Stop(SoundType type) {
  StopAllSounds(type, playingAudioSources);
  StopAllSounds(type, loopingAudioSources);
}

void SoundManager::PlayAtStart(SoundType type) {
  for (size_t i = 0; i < soundInfos.size(); ++i)
    if (soundInfos[i].type == type && soundInfos[i].playAndLoopOnStart) Play(soundInfos[i].id, true, 0);
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
  bool& on = Switch(type);
  // Without this return, switching on a group that is already on would start a second copy of its
  // loops.
  if (on == isOn) return;
  // Must be set before PlayAtStart, since Play reads the same switch and would refuse every row
  // while it is still off.
  on = isOn;
  SaveManager::RequestWrite();  // the switches are saved
  if (isOn)
    PlayAtStart(type);
  else
    Stop(type);
}

std::vector<SoundManager::RecentPlay> SoundManager::TakeRecentPlays() {
  std::vector<RecentPlay> taken;
  // The swap leaves the shared log empty, so each play is handed out once.
  taken.swap(RecentPlays());
  return taken;
}

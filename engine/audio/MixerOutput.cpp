/*
 * Plays clips through SDL_mixer: one streamed music at a time, and the other sounds on mixing
 * channels. Open brings up SDL audio, the library and the device in that order, undoing the
 * finished steps when a later one fails. Start hands out voice numbers, kept in _musicVoice or in
 * _channelVoice under the channel's index. IsPlaying, Stop and SetVolume turn a number back into a
 * place through Where, so the number of an ended sound has no effect.
 */
#include "engine/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLength.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace {
constexpr int kFirstChannels = 32;
// Channels double from 32 through 64 and 128 up to this limit; beyond it a sound that finds no
// free channel does not start.
constexpr int kMaxChannels = 256;

// The library every clip was loaded with; set by the first output opened, and clips exist only
// once one has been.
const MixerLibrary* g_library = nullptr;
// AudioClip::Data holds a plain function pointer as its deleter, which cannot carry the library
// along; hence the global.
void FreeMusic(void* music) { g_library->FreeMusic(static_cast<Mix_Music*>(music)); }
void FreeChunk(void* chunk) { g_library->FreeChunk(static_cast<Mix_Chunk*>(chunk)); }

// Rounds to the nearest step of SDL_mixer's 0..128 scale: 0.7 gives 89.6, plus 0.5 is 90.1, cut to
// 90.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// The playing time of a decoded sample in the device's format.
double ChunkLength(const MixerLibrary& mix, const Mix_Chunk* chunk) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!mix.QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
  int bytes = SDL_AUDIO_BITSIZE(format) / 8;
  // At 44100 Hz, 2 channels and 2 bytes a sample, a second takes 176400 bytes, so 352800 bytes
  // last 2 seconds.
  return static_cast<double>(chunk->alen) / (static_cast<double>(frequency) * channels * bytes);
}
// ALSA writes every step of a failed opening to stderr (a dozen lines on a machine without a
// sound card) through a handler of its own; SDL gives the reason that matters, which the
// caller logs once. The library is the one SDL loads itself, so its handler is set here,
// before SDL opens it, to one that says nothing. Nothing happens where ALSA is not installed.
void SilenceAlsa(const char*, int, const char*, int, const char*, ...) {}
void QuietAlsa() {
  static const bool done = [] {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = SDL_LoadObject("libasound.so.2");  // kept open: the handler must outlive SDL's use
    if (!alsa) return false;
    auto set = reinterpret_cast<int (*)(Handler)>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
    if (set) set(SilenceAlsa);
    return set != nullptr;
  }();
  (void)done;
}
}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open(std::string& why) {
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  // These drivers open without error but make no sound; refusing them lets the caller fall back to
  // its silent output.
  if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0)) {
    why = std::string("SDL's ") + driver + " audio driver plays nothing";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const MixerLibrary* mix = MixerLibrary::Load(why);
  if (!mix) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mix->Init(MIX_INIT_OGG);
  if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Read before the clean-up calls, which may change SDL's error text.
    why = Mix_GetError();
    mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  g_library = mix;
  std::unique_ptr<MixerOutput> out(new MixerOutput(*mix));
  out->_channelVoice.assign(mix->AllocateChannels(kFirstChannels), 0);
  return out;
}

MixerOutput::~MixerOutput() {
  _mix.HaltChannel(-1);
  _mix.HaltMusic();
  _mix.CloseAudio();
  _mix.Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> MixerOutput::LoadClip(const std::string& name, const std::string& file, bool streamed) {
  if (streamed) {
    Mix_Music* music = _mix.LoadMUS(file.c_str());
    if (!music) {
      Log::Warning("Sound clip " + name + " cannot be opened (" + Mix_GetError() + "); it plays as silence");
      return nullptr;
    }
    double length = _mix.MusicDuration(music);
    // When the library cannot tell the length, the file's own headers are tried, and 0 is left if
    // they fail too.
    if (length <= 0) length = ClipLength::OfFile(file).value_or(0);
    AudioClip::Data data(music, FreeMusic);
    return std::make_shared<AudioClip>(name, file, length, true, std::move(data));
  }
  Mix_Chunk* chunk = _mix.LoadWAV(file.c_str());
  if (!chunk) {
    Log::Warning("Sound clip " + name + " cannot be decoded (" + Mix_GetError() + "); it plays as silence");
    return nullptr;
  }
  double length = ChunkLength(_mix, chunk);
  AudioClip::Data data(chunk, FreeChunk);
  return std::make_shared<AudioClip>(name, file, length, false, std::move(data));
}

AudioOutput::Voice MixerOutput::Start(const AudioClip& clip, bool loop, float volume, double) {
  if (!clip.data()) return 0;
  if (!clip.streamed()) return StartOnChannel(clip, static_cast<Mix_Chunk*>(clip.data()), loop, volume);
  // SDL_mixer has a single music stream. A streamed clip started while it is busy is decoded
  // whole, once, and the copy stays with the clip for later starts on a channel.
  if (!_mix.PlayingMusic()) {
    // PlayMusic counts plays, so 1 means once, while PlayChannel counts repeats, so there once is
    // 0.
    if (_mix.PlayMusic(static_cast<Mix_Music*>(clip.data()), loop ? -1 : 1) != 0) {
      Log::Warning("Sound " + clip.name() + " did not start: " + Mix_GetError());
      return 0;
    }
    _mix.VolumeMusic(MixVolume(volume));
    _musicVoice = NextVoice();
    return _musicVoice;
  }
  if (!clip.sampleCopy()) {
    Mix_Chunk* copy = _mix.LoadWAV(clip.file().c_str());
    if (!copy) {
      Log::Warning("Sound " + clip.name() + " did not start beside the music stream: " + Mix_GetError());
      return 0;
    }
    clip.SetSampleCopy(AudioClip::Data(copy, FreeChunk));
  }
  return StartOnChannel(clip, static_cast<Mix_Chunk*>(clip.sampleCopy()), loop, volume);
}

AudioOutput::Voice MixerOutput::StartOnChannel(const AudioClip& clip, Mix_Chunk* chunk, bool loop, float volume) {
  Voice voice = NextVoice();
  int channel = _mix.PlayChannel(-1, chunk, loop ? -1 : 0);
  // No channel was free: the list grows along with the mixer's channels, new entries 0 for unused,
  // and the start is tried once more.
  if (channel < 0 && static_cast<int>(_channelVoice.size()) < kMaxChannels) {
    _channelVoice.resize(_mix.AllocateChannels(static_cast<int>(_channelVoice.size()) * 2), 0);
    channel = _mix.PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0 || channel >= static_cast<int>(_channelVoice.size())) {
    Log::Warning("Sound " + clip.name() + " did not start: " + Mix_GetError());
    return 0;
  }
  _mix.Volume(channel, MixVolume(volume));
  // This overwrites the number of the sound that used the channel before, so its owner can no
  // longer stop or change the new one.
  _channelVoice[channel] = voice;
  return voice;
}

// Callers take a result of 0 or more as a channel, so kMusic and kNowhere have to stay negative.
int MixerOutput::Where(Voice voice) const {
  // 0 also marks an unused channel and stopped music, so it must not be searched for.
  if (voice == 0) return kNowhere;
  if (voice == _musicVoice) return _mix.PlayingMusic() ? kMusic : kNowhere;
  auto it = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
  if (it == _channelVoice.end()) return kNowhere;
  int channel = static_cast<int>(it - _channelVoice.begin());
  // A finished sound leaves its number behind until the channel is reused, so the library is asked
  // whether it still plays.
  return _mix.Playing(channel) ? channel : kNowhere;
}

bool MixerOutput::IsPlaying(Voice voice) const { return Where(voice) != kNowhere; }

void MixerOutput::Stop(Voice voice) {
  int where = Where(voice);
  if (where == kMusic) {
    _mix.HaltMusic();
    _musicVoice = 0;
  } else if (where >= 0) {
    _mix.HaltChannel(where);
    _channelVoice[where] = 0;
  }
}

void MixerOutput::SetVolume(Voice voice, float volume) {
  int where = Where(voice);
  if (where == kMusic) _mix.VolumeMusic(MixVolume(volume));
  else if (where >= 0) _mix.Volume(where, MixVolume(volume));
}

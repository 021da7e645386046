// The browser build links SDL_mixer in (the page cannot open libraries at run time): the
// functions are bound to it directly.
#include "engine/audio/MixerLibrary.h"

const MixerLibrary* MixerLibrary::Load(std::string&) {
  static const MixerLibrary library = [] {
    MixerLibrary m;
    m.Init = &Mix_Init;
    m.Quit = &Mix_Quit;
    m.OpenAudio = &Mix_OpenAudio;
    m.CloseAudio = &Mix_CloseAudio;
    m.QuerySpec = &Mix_QuerySpec;
    m.AllocateChannels = &Mix_AllocateChannels;
    m.LoadWAV = &Mix_LoadWAV;
    m.FreeChunk = &Mix_FreeChunk;
    m.LoadMUS = &Mix_LoadMUS;
    m.FreeMusic = &Mix_FreeMusic;
    m.MusicDuration = &Mix_MusicDuration;
    m.PlayChannel = &Mix_PlayChannel;
    m.PlayMusic = &Mix_PlayMusic;
    m.HaltChannel = &Mix_HaltChannel;
    m.HaltMusic = &Mix_HaltMusic;
    m.Playing = &Mix_Playing;
    m.PlayingMusic = &Mix_PlayingMusic;
    m.Volume = &Mix_Volume;
    m.VolumeMusic = &Mix_VolumeMusic;
    return m;
  }();
  return &library;
}

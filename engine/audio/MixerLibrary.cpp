/*
 * Opens SDL_mixer at run time and fills a table of its functions. The first Load does the work and
 * keeps the outcome, so a failure is also final for the process and later calls repeat the same
 * reason.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

namespace {
// The library's run-time name, as its package installs it.
constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

struct Loaded {
  MixerLibrary library;
  std::string why;  // empty when loaded
};

// Looks up one function and stores it with the type of its field. Only the first missing name is
// written to the reason, so later failures do not replace it.
template <class F>
bool Bind(void* handle, F& function, const char* name, std::string& why) {
  function = reinterpret_cast<F>(SDL_LoadFunction(handle, name));
  if (!function && why.empty()) why = std::string(kLibraryFile) + " has no " + name;
  return function != nullptr;
}

Loaded LoadOnce() {
  Loaded out;
  // Kept open for the rest of the process: clips and callbacks may outlive any one output.
  void* handle = SDL_LoadObject(kLibraryFile);
  if (!handle) {
    out.why = std::string(kLibraryFile) + " could not be loaded: " + SDL_GetError();
    return out;
  }
  MixerLibrary& m = out.library;
  std::string& why = out.why;
  // The single & keeps evaluating after a failure, unlike &&, so each name is looked up.
  bool ok = Bind(handle, m.Init, "Mix_Init", why) & Bind(handle, m.Quit, "Mix_Quit", why) &
            Bind(handle, m.OpenAudio, "Mix_OpenAudio", why) & Bind(handle, m.CloseAudio, "Mix_CloseAudio", why) &
            Bind(handle, m.QuerySpec, "Mix_QuerySpec", why) &
            Bind(handle, m.AllocateChannels, "Mix_AllocateChannels", why) &
            Bind(handle, m.LoadWAV, "Mix_LoadWAV", why) & Bind(handle, m.FreeChunk, "Mix_FreeChunk", why) &
            Bind(handle, m.LoadMUS, "Mix_LoadMUS", why) & Bind(handle, m.FreeMusic, "Mix_FreeMusic", why) &
            Bind(handle, m.MusicDuration, "Mix_MusicDuration", why) &
            Bind(handle, m.PlayChannel, "Mix_PlayChannel", why) & Bind(handle, m.PlayMusic, "Mix_PlayMusic", why) &
            Bind(handle, m.HaltChannel, "Mix_HaltChannel", why) & Bind(handle, m.HaltMusic, "Mix_HaltMusic", why) &
            Bind(handle, m.Playing, "Mix_Playing", why) & Bind(handle, m.PlayingMusic, "Mix_PlayingMusic", why) &
            Bind(handle, m.Volume, "Mix_Volume", why) & Bind(handle, m.VolumeMusic, "Mix_VolumeMusic", why);
  // The pointers already bound dangle after this, but the reason is set by then, so Load returns
  // null and does not hand out the table.
  if (!ok) SDL_UnloadObject(handle);
  return out;
}
}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& why) {
  static const Loaded loaded = LoadOnce();
  if (!loaded.why.empty()) {
    why = loaded.why;
    return nullptr;
  }
  return &loaded.library;
}

#pragma once
#include <memory>

#include "engine/audio/AudioOutput.h"

// Chooses the audio output for the run. Init asks for the sound device, which opens on a
// thread of its own (start-up does not wait for it), and falls back to the silent output
// with one log line when there is none; tests and automation runs ask for the silent one,
// whose timing follows the game clock. The first use initialises it if nobody did.
class Audio {
 public:
  enum class Backend { Device, Silent };

  // Replaces the current output. Voices of the old one read as stopped afterwards.
  static void Init(Backend preferred = Backend::Device);
  static void UseSilent() { Init(Backend::Silent); }
  // Puts in an output of the caller's (tests wrap the silent one to watch starts).
  static void Use(std::unique_ptr<AudioOutput> output);
  static AudioOutput& Output();
  // The output if one is set up, without setting one up (for stopping at teardown).
  static AudioOutput* Existing() { return Current().get(); }
  // Whether sounds are silent; waits for the device's opening to end.
  static bool IsSilent();
  // Once a frame (the app's loop): lets the output take up a device opened meanwhile.
  static void Poll();
  // Closes the device (at exit); the next use initialises again.
  static void Shutdown();

 private:
  static std::unique_ptr<AudioOutput>& Current();
};

/*
 * Keeps the run's one audio output in a function-local static, and destroys the old output before
 * installing the next. Output creates one on demand, and Init ends with the silent one when no
 * device opens, so callers get a usable reference.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/MixerOutput.h"
#include "engine/audio/SilentOutput.h"
#include "engine/core/Log.h"

std::unique_ptr<AudioOutput>& Audio::Current() {
  static std::unique_ptr<AudioOutput> output;
  return output;
}

void Audio::Init(Backend preferred) {
  auto& output = Current();
  output.reset();  // the device must be closed before it can be opened again
  if (preferred == Backend::Device) {
    std::string why;
    output = MixerOutput::Open(why);
    if (!output) Log::Warning("No sound device (" + why + "); sounds are silent and timed on the game clock");
  }
  if (!output) output = std::make_unique<SilentOutput>();
}

void Audio::Use(std::unique_ptr<AudioOutput> output) {
  Current().reset();
  Current() = output ? std::move(output) : std::make_unique<SilentOutput>();
}

AudioOutput& Audio::Output() {
  if (!Current()) Init();
  return *Current();
}

// Asking this sets up an output if there is none.
bool Audio::IsSilent() { return dynamic_cast<SilentOutput*>(&Output()) != nullptr; }

void Audio::Shutdown() { Current().reset(); }

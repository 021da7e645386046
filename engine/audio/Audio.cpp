/*
 * Keeps the one audio output of the process behind Current; Output creates it on first use, and
 * Init, Use and Shutdown close the old one before anything replaces it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/DeviceOutput.h"
#include "engine/audio/MixerOutput.h"
#include "engine/audio/SilentOutput.h"

std::unique_ptr<AudioOutput>& Audio::Current() {
  static std::unique_ptr<AudioOutput> output;
  return output;
}

void Audio::Init(Backend preferred) {
  auto& output = Current();
  output.reset();  // the device must be closed before it can be opened again
  if (preferred == Backend::Device)
    output = std::make_unique<DeviceOutput>([](std::string& why) -> std::unique_ptr<AudioOutput> {
      return MixerOutput::Open(why);
    });
  else
    output = std::make_unique<SilentOutput>();
}

void Audio::Use(std::unique_ptr<AudioOutput> output) {
  Current().reset();
  Current() = output ? std::move(output) : std::make_unique<SilentOutput>();
}

AudioOutput& Audio::Output() {
  if (!Current()) Init();
  return *Current();
}

bool Audio::IsSilent() {
  AudioOutput* out = &Output();
  // A DeviceOutput may hold a silent output inside, so the test looks at what its opening ended
  // in.
  if (auto* device = dynamic_cast<DeviceOutput*>(out)) out = &device->Settled();
  return dynamic_cast<SilentOutput*>(out) != nullptr;
}

void Audio::Poll() {
  // Unlike Output, polling does not create an output.
  if (AudioOutput* out = Current().get()) out->Poll();
}

void Audio::Shutdown() { Current().reset(); }

#include "engine/audio/DeviceOutput.h"

#include <algorithm>

#include <SDL_thread.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLength.h"
#include "engine/audio/SilentOutput.h"
#include "engine/core/Log.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/scene/Time.h"

DeviceOutput::DeviceOutput(Opener open) : _open(std::move(open)) {}

void DeviceOutput::Begin() const {
  if (!_open) return;
  auto* self = const_cast<DeviceOutput*>(this);
  if constexpr (!WorkerThreads::kAvailable) {
    // No threads (the browser): the device opens here, on the frame that asked.
    Opener open = std::move(_open);
    _open = nullptr;
    self->Open(open);
    return;
  }
  _thread = std::thread([self, open = std::move(_open)] {
    self->Open(open);
    // SDL keeps per-thread state (its error text) that it frees only for threads it made
    // itself; this one is ours, so its state goes before the thread ends.
    SDL_TLSCleanup();
  });
  _open = nullptr;
}

void DeviceOutput::Poll() {
  if (++_polls >= 2) Begin();  // the first frame, polled once, has been presented
  Settle(false);
}

DeviceOutput::~DeviceOutput() {
  if (_thread.joinable()) _thread.join();
  // Clips the device decoded go before the device closes.
  _clips.clear();
  _standIns.clear();
  _opening.reset();
  _output.reset();
}

void DeviceOutput::Open(Opener open) {
  std::string why;
  std::unique_ptr<AudioOutput> device = open(why);
  // The clips asked for meanwhile are decoded here too, off the main thread; the list may
  // grow while one is decoded.
  std::unique_lock held(_lock);
  for (size_t i = 0; device && i < _standIns.size(); ++i) {
    std::string name = _standIns[i].name, file = _standIns[i].file;
    bool streamed = _standIns[i].streamed;
    held.unlock();
    std::shared_ptr<AudioClip> loaded = device->LoadClip(name, file, streamed);
    held.lock();
    _standIns[i].loaded = std::move(loaded);
  }
  _why = why;
  _opening = std::move(device);
  _opened = true;
}

void DeviceOutput::Settle(bool wait) const {
  if (_output) return;
  if (wait) Begin();
  {
    std::lock_guard held(_lock);
    if (!_opened && !wait) return;
  }
  _thread.join();
  std::lock_guard held(_lock);
  if (_opening) {
    for (StandIn& s : _standIns)
      if (auto clip = s.clip.lock()) _clips[clip.get()] = std::move(s);
    _output = std::move(_opening);
  } else {
    Log::Warning("No sound device (" + _why + "); sounds are silent and timed on the game clock");
    _output = std::make_unique<SilentOutput>();
  }
  _standIns.clear();
  for (const Waiting& w : _waiting) {
    auto clip = w.clip.lock();
    if (!clip) continue;
    // A one-shot whose time ran out while the device opened is not played late.
    if (!w.loop && Time::time >= w.startTime + clip->length()) continue;
    const AudioClip* sound = DeviceClip(*clip);
    if (!sound) continue;
    if (Voice v = _output->Start(*sound, w.loop, w.volume, w.startTime)) _started[w.voice] = v;
  }
  _waiting.clear();
}

AudioOutput& DeviceOutput::Settled() {
  Settle(true);
  return *_output;
}

const AudioClip* DeviceOutput::DeviceClip(const AudioClip& clip) const {
  auto it = _clips.find(&clip);
  if (it == _clips.end()) return &clip;
  if (it->second.clip.expired()) {  // another clip now lives where a stand-in was
    _clips.erase(it);
    return &clip;
  }
  return it->second.loaded.get();
}

std::string DeviceOutput::Name() const {
  Settle(false);
  return _output ? _output->Name() : "sound device (opening)";
}

std::shared_ptr<AudioClip> DeviceOutput::LoadClip(const std::string& name, const std::string& file, bool streamed) {
  Settle(false);
  if (!_output) {
    auto clip = std::make_shared<AudioClip>(name, file, ClipLength::OfFile(file).value_or(0), streamed);
    std::unique_lock held(_lock);
    if (!_opened) {
      _standIns.push_back({clip, name, file, streamed, nullptr});
      return clip;
    }
    held.unlock();
    Settle(true);  // the thread finished just now: load from the output it opened
  }
  std::erase_if(_clips, [](const auto& entry) { return entry.second.clip.expired(); });
  return _output->LoadClip(name, file, streamed);
}

AudioOutput::Voice DeviceOutput::Start(const AudioClip& clip, bool loop, float volume, double startTime) {
  Settle(false);
  if (_output) {
    const AudioClip* sound = DeviceClip(clip);
    return sound ? _output->Start(*sound, loop, volume, startTime) : 0;
  }
  std::weak_ptr<AudioClip> standIn;
  {
    std::lock_guard held(_lock);
    for (const StandIn& s : _standIns)
      if (auto c = s.clip.lock(); c.get() == &clip) standIn = c;
  }
  if (standIn.expired()) return 0;
  Voice v = NextVoice();
  _waiting.push_back({v, standIn, loop, volume, startTime});
  return v;
}

bool DeviceOutput::IsPlaying(Voice voice) const {
  Settle(false);
  if (!_output)
    return std::any_of(_waiting.begin(), _waiting.end(), [&](const Waiting& w) { return w.voice == voice; });
  auto it = _started.find(voice);
  return _output->IsPlaying(it == _started.end() ? voice : it->second);
}

void DeviceOutput::Stop(Voice voice) {
  Settle(false);
  if (!_output) {
    std::erase_if(_waiting, [&](const Waiting& w) { return w.voice == voice; });
    return;
  }
  auto it = _started.find(voice);
  if (it == _started.end()) return _output->Stop(voice);
  _output->Stop(it->second);
  _started.erase(it);
}

void DeviceOutput::SetVolume(Voice voice, float volume) {
  Settle(false);
  if (!_output) {
    for (Waiting& w : _waiting)
      if (w.voice == voice) w.volume = volume;
    return;
  }
  auto it = _started.find(voice);
  _output->SetVolume(it == _started.end() ? voice : it->second, volume);
}

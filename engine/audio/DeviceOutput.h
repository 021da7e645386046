#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"

// The sound device as a window run uses it, opened on a thread of its own once the first frame
// is out (at the second Poll): opening a device, or finding there is none, can take a tenth of
// a second, and loading SDL_mixer and its codecs on another thread still holds up the first
// frame's own library loading, so the first frame must not wait for either. Until the device
// is open, clips are stand-ins that know their length, and started
// voices wait, counting as playing. Once the opening is over, on the first Poll or call after
// it on the main thread, the waiting voices start on the device (a one-shot whose time has
// already run out is dropped), or on the silent output when no device opened, with one log line.
class DeviceOutput : public AudioOutput {
 public:
  // Opens the real output, on the opening thread; null and the reason when there is none.
  using Opener = std::function<std::unique_ptr<AudioOutput>(std::string& why)>;

  explicit DeviceOutput(Opener open);
  ~DeviceOutput() override;

  std::string Name() const override;
  std::shared_ptr<AudioClip> LoadClip(const std::string& name, const std::string& file, bool streamed) override;
  Voice Start(const AudioClip& clip, bool loop, float volume, double startTime) override;
  bool IsPlaying(Voice voice) const override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  void Poll() override;

  // Waits for the opening to end and takes it up; the output behind it (for tests and the
  // silent check).
  AudioOutput& Settled();

 private:
  // A clip handed out before the device was open, and what the device made of it.
  struct StandIn {
    std::weak_ptr<AudioClip> clip;
    std::string name, file;
    bool streamed;
    std::shared_ptr<AudioClip> loaded;  // filled on the opening thread
  };
  struct Waiting {
    Voice voice;
    std::weak_ptr<AudioClip> clip;
    bool loop;
    float volume;
    double startTime;
  };

  void Begin() const;
  void Open(Opener open);
  // Takes up the end of the opening if it is over (or waits for it); main thread only.
  void Settle(bool wait) const;
  const AudioClip* DeviceClip(const AudioClip& clip) const;

  // Shared with the opening thread, under the lock.
  mutable std::mutex _lock;
  mutable std::vector<StandIn> _standIns;
  mutable bool _opened = false;  // the opening thread is done with the device and the clips
  mutable std::string _why;      // why no device opened
  mutable std::unique_ptr<AudioOutput> _opening;  // what the thread opened, taken up by Settle

  mutable Opener _open;
  mutable std::thread _thread;
  int _polls = 0;
  mutable std::unique_ptr<AudioOutput> _output;  // after Settle: the device or the silent output
  mutable std::vector<Waiting> _waiting;
  mutable std::unordered_map<Voice, Voice> _started;  // waiting voice -> its voice on the output
  mutable std::unordered_map<const AudioClip*, StandIn> _clips;  // after Settle: stand-in -> device clip
};

#pragma once
#include <memory>
#include <string>

// A sound loaded from the built-in resources: its name (the resource path), its playing
// time and the data the active audio output decoded for it. A clip loaded as a stream
// plays on the one music stream; a sample clip is decoded whole and plays on channels,
// any number of times at once. Clips are shared by the sources that play them.
class AudioClip {
 public:
  using Data = std::unique_ptr<void, void (*)(void*)>;

  AudioClip(std::string name, double length, bool streamed, Data data = Data(nullptr, nullptr));
  ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Loads "path.ogg", else "path.wav", under the assets root. A missing or unreadable
  // file logs one line and gives null: a source without a clip plays silence.
  static std::shared_ptr<AudioClip> Load(const std::string& path, bool streamed = false);

  const std::string& name() const { return _name; }
  double length() const { return _length; }
  bool streamed() const { return _streamed; }
  // What the output that loaded the clip keeps for it (null for the silent output).
  void* data() const { return _data.get(); }

 private:
  std::string _name;
  double _length;
  bool _streamed;
  Data _data;
};

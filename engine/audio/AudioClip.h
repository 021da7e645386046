#pragma once
#include <memory>
#include <string>

// A sound loaded from the built-in resources: its name (the resource path), its file,
// its playing time and what the active audio output made of it. A sample clip is decoded
// whole when loaded; a streamed clip (music) is decoded while it plays, so loading it
// costs next to nothing. Either plays any number of times at once. Clips are shared by
// the sources that play them.
class AudioClip {
 public:
  using Data = std::unique_ptr<void, void (*)(void*)>;

  AudioClip(std::string name, std::string file, double length, bool streamed, Data data = Data(nullptr, nullptr));
  ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Loads "path.ogg", else "path.wav", under the assets root. A missing or unreadable
  // file logs one line and gives null: a source without a clip plays silence.
  static std::shared_ptr<AudioClip> Load(const std::string& path, bool streamed = false);

  const std::string& name() const { return _name; }
  const std::string& file() const { return _file; }
  double length() const { return _length; }
  bool streamed() const { return _streamed; }
  // What the output that loaded the clip keeps for it (null for the silent output).
  void* data() const { return _data.get(); }
  // A decoded copy the output may make of a streamed clip, kept with the clip.
  void* sampleCopy() const { return _sampleCopy.get(); }
  void SetSampleCopy(Data copy) const { _sampleCopy = std::move(copy); }

 private:
  std::string _name;
  std::string _file;
  double _length;
  bool _streamed;
  Data _data;
  mutable Data _sampleCopy{nullptr, nullptr};
};

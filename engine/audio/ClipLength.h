#pragma once
#include <optional>
#include <string>

// Reads the playing time of a sound file from its headers, without decoding it: WAV
// (the fmt and data chunks) and Ogg Vorbis or Ogg Opus (the last page's sample count).
// The silent audio output times its sources with it, so it needs no sound device.
class ClipLength {
 public:
  // Seconds, or nothing when the file is missing, of another kind or damaged.
  static std::optional<double> OfFile(const std::string& file);
  static std::optional<double> OfBytes(const std::string& bytes);

 private:
  static std::optional<double> OfWav(const std::string& bytes);
  static std::optional<double> OfOgg(const std::string& bytes);
};

#pragma once
#include <cstdint>
#include <fstream>
#include <string>

// Sound files built byte by byte for the audio tests: WAV of silence with an exact
// length, and the Ogg pages that carry a length (identification header, last page).
namespace audio_test {

inline void PutLe(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Mono 8-bit PCM at 8000 Hz: every length in 1/8000 s steps is exact. `extraChunk` puts
// a chunk before "fmt " (writers add LIST chunks); an odd size checks the padding.
inline std::string WavBytes(double seconds, bool extraChunk = false) {
  const uint32_t rate = 8000;
  uint32_t samples = static_cast<uint32_t>(seconds * rate + 0.5);
  std::string body = "WAVE";
  if (extraChunk) {
    body += "LIST";
    PutLe(body, 3, 4);
    body += std::string("abc") + '\0';
  }
  body += "fmt ";
  PutLe(body, 16, 4);
  PutLe(body, 1, 2);     // PCM
  PutLe(body, 1, 2);     // channels
  PutLe(body, rate, 4);  // sample rate
  PutLe(body, rate, 4);  // byte rate
  PutLe(body, 1, 2);     // block align
  PutLe(body, 8, 2);     // bits
  body += "data";
  PutLe(body, samples, 4);
  body += std::string(samples, static_cast<char>(0x80));
  std::string out = "RIFF";
  PutLe(out, body.size(), 4);
  return out + body;
}

inline std::string OggPage(uint64_t granule, uint32_t serial, uint32_t sequence, const std::string& packet) {
  std::string page = "OggS";
  page.push_back(0);                               // version
  page.push_back(sequence == 0 ? 2 : 0);           // first page of the stream
  PutLe(page, granule, 8);
  PutLe(page, serial, 4);
  PutLe(page, sequence, 4);
  PutLe(page, 0, 4);  // checksum: not read
  page.push_back(1);
  page.push_back(static_cast<char>(packet.size()));
  return page + packet;
}

inline std::string VorbisIdHeader(uint32_t rate) {
  std::string p = "\x01vorbis";
  PutLe(p, 0, 4);  // version
  p.push_back(1);  // channels
  PutLe(p, rate, 4);
  p += std::string(13, '\0');  // bitrates, block sizes, framing
  return p;
}

inline std::string OpusHead(uint16_t preSkip) {
  std::string p = "OpusHead";
  p.push_back(1);  // version
  p.push_back(1);  // channels
  PutLe(p, preSkip, 2);
  PutLe(p, 48000, 4);
  PutLe(p, 0, 2);
  p.push_back(0);
  return p;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace audio_test

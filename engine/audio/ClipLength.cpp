#include "engine/audio/ClipLength.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace {
uint32_t U16(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
}
uint32_t U32(const std::string& b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
uint64_t U64(const std::string& b, size_t at) { return U32(b, at) | static_cast<uint64_t>(U32(b, at + 4)) << 32; }

constexpr size_t kOggPageHeader = 27;
}  // namespace

std::optional<double> ClipLength::OfFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return OfBytes(ss.str());
}

std::optional<double> ClipLength::OfBytes(const std::string& bytes) {
  if (bytes.compare(0, 4, "RIFF") == 0) return OfWav(bytes);
  if (bytes.compare(0, 4, "OggS") == 0) return OfOgg(bytes);
  return std::nullopt;
}

std::optional<double> ClipLength::OfWav(const std::string& b) {
  if (b.size() < 12 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
  uint32_t byteRate = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    std::string id = b.substr(at, 4);
    uint32_t size = U32(b, at + 4);
    size_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= b.size()) byteRate = U32(b, body + 8);
    if (id == "data") {
      if (byteRate == 0) return std::nullopt;
      // A writer that could not seek back leaves the size open: take what is there.
      uint64_t available = b.size() - body;
      uint64_t data = size > available ? available : size;
      return static_cast<double>(data) / byteRate;
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  return std::nullopt;
}

std::optional<double> ClipLength::OfOgg(const std::string& b) {
  // The first page carries the codec's identification header: its sample rate, and for
  // Opus the samples to skip at the start (Opus granules always count at 48 kHz).
  if (b.size() < kOggPageHeader + 1) return std::nullopt;
  size_t segments = static_cast<uint8_t>(b[26]);
  size_t packet = kOggPageHeader + segments;
  if (packet + 19 > b.size()) return std::nullopt;
  uint32_t serial = U32(b, 14);
  double rate = 0;
  uint64_t skip = 0;
  if (b.compare(packet, 7, "\x01vorbis") == 0 && packet + 16 <= b.size()) {
    rate = U32(b, packet + 12);
  } else if (b.compare(packet, 8, "OpusHead") == 0) {
    rate = 48000;
    skip = U16(b, packet + 10);
  } else {
    return std::nullopt;
  }
  if (rate <= 0) return std::nullopt;

  // The last page of the same stream holds the position of the last sample.
  for (size_t at = b.rfind("OggS"); at != std::string::npos && at > 0; at = b.rfind("OggS", at - 1)) {
    if (at + kOggPageHeader > b.size() || b[at + 4] != 0 || U32(b, at + 14) != serial) continue;
    uint64_t granule = U64(b, at + 6);
    if (granule == ~uint64_t{0}) continue;  // a page where no packet ends
    if (granule < skip) return 0.0;
    return static_cast<double>(granule - skip) / rate;
  }
  return std::nullopt;
}

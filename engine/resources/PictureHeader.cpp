/*
 * Finds a picture's format and pixel size from its leading bytes, without decoding. Probe tries
 * PNG, JPEG and then GIF; each parser checks its signature and bounds before reading a size, and
 * Sized rejects unusable ones.
 */
#include "engine/resources/PictureHeader.h"

#include <cstdint>
#include <cstring>

namespace {
// Without the cast a signed char such as 0x89 would extend to 0xFFFFFF89. Callers check the bounds
// first.
uint32_t Byte(std::string_view b, size_t at) { return static_cast<unsigned char>(b[at]); }
uint32_t BigEndian16(std::string_view b, size_t at) { return (Byte(b, at) << 8) | Byte(b, at + 1); }
uint32_t BigEndian32(std::string_view b, size_t at) { return (BigEndian16(b, at) << 16) | BigEndian16(b, at + 2); }

std::optional<PictureHeader::Info> Sized(PictureHeader::Format format, uint32_t width, uint32_t height) {
  // Sizes beyond int are as good as absent; zero means a broken header.
  if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
  return PictureHeader::Info{format, static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureHeader::Info> Png(std::string_view b) {
  static const char sig[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
  if (b.size() < 24 || std::memcmp(b.data(), sig, 8) != 0 || b.substr(12, 4) != "IHDR") return std::nullopt;
  // The size follows the 8-byte signature and the chunk's 4-byte length and 4-byte type.
  return Sized(PictureHeader::Format::Png, BigEndian32(b, 16), BigEndian32(b, 20));
}

std::optional<PictureHeader::Info> Gif(std::string_view b) {
  if (b.size() < 10 || (b.substr(0, 6) != "GIF87a" && b.substr(0, 6) != "GIF89a")) return std::nullopt;
  // GIF stores the low byte first: 0x40 0x01 is 320.
  return Sized(PictureHeader::Format::Gif, Byte(b, 6) | (Byte(b, 7) << 8), Byte(b, 8) | (Byte(b, 9) << 8));
}

// Walks the segments up to the first start-of-frame, which carries the size.
std::optional<PictureHeader::Info> Jpeg(std::string_view b) {
  if (b.size() < 4 || Byte(b, 0) != 0xFF || Byte(b, 1) != 0xD8) return std::nullopt;
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (Byte(b, at) != 0xFF) return std::nullopt;
    uint32_t marker = Byte(b, at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    uint32_t length = BigEndian16(b, at + 2);
    if (length < 2) return std::nullopt;
    // C4, C8 and CC lie in the same range but are not frame headers.
    bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (at + 9 > b.size()) return std::nullopt;
      // Height precedes width, after the marker, length and one precision byte.
      return Sized(PictureHeader::Format::Jpeg, BigEndian16(b, at + 7), BigEndian16(b, at + 5));
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end of image, or scan data before any frame
    // The length counts its own two bytes but not the marker: 16 moves on by 18. A jump past the
    // end stops the loop.
    at += 2 + length;
  }
  return std::nullopt;
}
}  // namespace

std::optional<PictureHeader::Info> PictureHeader::Probe(std::string_view bytes) {
  if (auto png = Png(bytes)) return png;
  if (auto jpeg = Jpeg(bytes)) return jpeg;
  return Gif(bytes);
}

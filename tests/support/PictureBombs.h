#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

// Tiny picture files that promise enormous pictures, built byte by byte, for the tests of
// the bounded picture decode.
namespace PictureBombs {
inline std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s += static_cast<char>(c);
  return s;
}
inline std::string BigEndian32(uint32_t v) {
  return Bytes({int(v >> 24), int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)});
}
inline std::string LittleEndian16(uint32_t v) { return Bytes({int(v & 255), int(v >> 8)}); }
inline std::string LittleEndian32(uint32_t v) { return LittleEndian16(v & 0xFFFF) + LittleEndian16(v >> 16); }

// A PNG signature and header chunk (checksum left zero: the header is refused before any
// decoder would look at it).
inline std::string PngHeader(uint32_t width, uint32_t height) {
  return Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}) + BigEndian32(13) + "IHDR" + BigEndian32(width) +
         BigEndian32(height) + Bytes({8, 6, 0, 0, 0}) + BigEndian32(0);
}

// Each of these is a few bytes whose header promises gigabytes of pixels to a decoder that
// guesses the format (30000x30000 for the XCF, 65535x65535 for the GIF and the BMP).
inline const std::string XCF = std::string("gimp xcf file", 14) + BigEndian32(30000) + BigEndian32(30000);  // 22 bytes
inline const std::string GIF = "GIF89a" + LittleEndian16(0xFFFF) + LittleEndian16(0xFFFF) + Bytes({0, 0, 0}) +
                               Bytes({0x2C, 0, 0, 0, 0}) + LittleEndian16(0xFFFF) + LittleEndian16(0xFFFF) +
                               Bytes({0, 2, 2, 0x44, 0x01, 0, 0x3B}) + std::string(10, '\0');  // 39 bytes
inline const std::string BMP = "BM" + LittleEndian32(29) + LittleEndian32(0) + LittleEndian32(26) + LittleEndian32(12) +
                               LittleEndian16(0xFFFF) + LittleEndian16(0xFFFF) + LittleEndian16(1) +
                               LittleEndian16(24) + std::string(3, '\0');  // 29 bytes
// Start of image, then a frame of 300 rows of 200 columns: small, but not PNG.
inline const std::string JPEG =
    Bytes({0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, 0x01, 0x2C, 0x00, 0xC8, 3}) + std::string(20, '\0');

}  // namespace PictureBombs

#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/PictureHeader.h"

struct SDL_Surface;

// The one way a picture file or a buffer of downloaded bytes becomes pixels. Only PNG is
// read (known by its signature, whatever the file is called; JPEG too where the caller
// takes it), and only after the byte
// count and the width and height its header declares are checked against the limits
// below, so a few bytes that promise a gigantic picture are refused before any decoder
// allocates room for it; and only when its chunks, walked from the header to the end chunk,
// all lie within the bytes (a chunk longer than the file keeps the PNG reader busy for
// minutes). Resources, Picture, the house ad and the content tools all come
// through here; a refusal or a failed decode gives one log line naming the picture.
class PictureDecoder {
 public:
  // What a caller takes: PNG only (the game's own resources), or also JPEG (pictures an
  // ad server sends, which come as JPEG as often as PNG). A JPEG goes through the same
  // byte and side limits before it is decoded.
  enum class Formats { Png, PngOrJpeg };
  static constexpr int MAX_SIDE = 4096;
  static constexpr uint64_t MAX_BYTES = uint64_t{32} << 20;

  // Empty when a picture of `size` bytes beginning with `head` may be decoded, otherwise
  // the reason it may not. `head` needs the first 24 bytes; `info` receives the header.
  // With PngOrJpeg, `head` is the whole picture: a JPEG's frame header may lie anywhere
  // after its other segments.
  static std::string Refusal(std::string_view head, uint64_t size, PictureHeader::Info* info = nullptr,
                             Formats formats = Formats::Png);

  // The same for a file, read from its head without decoding and without a log line.
  static std::string FileRefusal(const std::string& file, PictureHeader::Info* info = nullptr);

  // The header of an acceptable PNG file, read without decoding it; nothing (logged as
  // refused, or as not found) otherwise.
  static std::optional<PictureHeader::Info> ProbeFile(const std::string& file, const std::string& name);
  // The pixels of an acceptable PNG file or buffer; null with a log line otherwise, and
  // the reason in `problem` when it is given.
  static SDL_Surface* DecodeFile(const std::string& file, const std::string& name, std::string* problem = nullptr);
  static SDL_Surface* DecodeBytes(const void* data, size_t size, const std::string& name,
                                  std::string* problem = nullptr, Formats formats = Formats::Png);
};

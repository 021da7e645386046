#pragma once
#include <optional>
#include <string_view>

// The size a picture file declares in its header, read without decoding the pixels, so a
// picture too large to hold can be refused before a decoder allocates room for it. Knows
// PNG, JPEG and GIF, the formats pictures from a server arrive in.
class PictureHeader {
 public:
  enum class Format { Png, Jpeg, Gif };

  struct Info {
    Format format;
    int width;
    int height;
  };

  // Nothing when the bytes are none of those formats or the header is cut short.
  static std::optional<Info> Probe(std::string_view bytes);
};

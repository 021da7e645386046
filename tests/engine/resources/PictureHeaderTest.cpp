/*
 * Checks that the format and pixel size of a picture are read from its first bytes alone, using
 * small hand-built headers. Input that is cut short, has a zero size or is no picture must give no
 * result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/PictureHeader.h"

namespace {
// Appends byte by byte so that zero bytes are kept; a string built from a plain literal would end
// at the first one.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s += static_cast<char>(c);
  return s;
}

const std::string PNG = Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 2, 0x58,
                               0, 0, 3, 0x84, 8, 6, 0, 0, 0});
// Start of image, an APP0 segment, a fill byte, then the frame: 300 rows of 200 columns.
const std::string JPEG = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0xFF, 0xFF,
                                0xC0, 0, 17, 8, 0x01, 0x2C, 0x00, 0xC8, 3});
const std::string GIF = std::string("GIF89a") + Bytes({0x40, 0x01, 0xF0, 0x00});

TEST(PictureHeader, ReadsTheDeclaredSizeOfEachFormatAndRefusesTheRest) {
  using F = PictureHeader::Format;
  struct Case {
    const char* name;
    std::string bytes;
    bool known;
    F format;
    int width, height;
  } cases[] = {
      {"png", PNG, true, F::Png, 600, 900},
      {"jpeg", JPEG, true, F::Jpeg, 200, 300},
      {"gif", GIF, true, F::Gif, 320, 240},
      {"png cut short", PNG.substr(0, 20), false, F::Png, 0, 0},
      {"jpeg without a frame", JPEG.substr(0, 22), false, F::Jpeg, 0, 0},
      {"jpeg scan before any frame", Bytes({0xFF, 0xD8, 0xFF, 0xDA, 0, 8, 1, 2, 3, 4, 5, 6}), false, F::Jpeg, 0, 0},
      {"png of zero width", PNG.substr(0, 16) + std::string(4, '\0') + PNG.substr(20), false, F::Png, 0, 0},
      {"html page", "<html><body>not found</body></html>", false, F::Png, 0, 0},
      {"nothing", "", false, F::Png, 0, 0},
  };
  // The JPEG cut at 22 bytes ends on its fill bytes, just before the frame marker. The zero-width
  // PNG replaces bytes 16 to 19 and keeps its length, so only the width can cause the refusal.
  for (const Case& c : cases) {
    auto info = PictureHeader::Probe(c.bytes);
    ASSERT_EQ(info.has_value(), c.known) << c.name;
    // For unknown input the format and size in the table are fillers and are not compared.
    if (!info) continue;
    EXPECT_EQ(info->format, c.format) << c.name;
    EXPECT_EQ(info->width, c.width) << c.name;
    EXPECT_EQ(info->height, c.height) << c.name;
  }
}
}  // namespace

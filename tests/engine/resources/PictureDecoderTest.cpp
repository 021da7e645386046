#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/resources/Picture.h"
#include "engine/resources/PictureDecoder.h"
#include "engine/resources/Resources.h"
#include "tests/content/LogCapture.h"
#include "tests/support/PictureBombs.h"
#include "tests/support/TempDir.h"

namespace {
// Counts the largest single allocation SDL (and SDL_image's decoders, which allocate
// through it) asks for while it lives. Every call is passed on to the functions it
// replaced, so blocks allocated before or after it are freed as usual.
class LargestSdlAllocation {
 public:
  LargestSdlAllocation() {
    SDL_GetMemoryFunctions(&_malloc, &_calloc, &_realloc, &_free);
    _largest = 0;
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, _free);
  }
  ~LargestSdlAllocation() { SDL_SetMemoryFunctions(_malloc, _calloc, _realloc, _free); }
  LargestSdlAllocation(const LargestSdlAllocation&) = delete;
  LargestSdlAllocation& operator=(const LargestSdlAllocation&) = delete;
  size_t bytes() const { return _largest; }

 private:
  static void Note(size_t bytes) {
    size_t seen = _largest;
    while (bytes > seen && !_largest.compare_exchange_weak(seen, bytes)) {
    }
  }
  static void* Malloc(size_t size) {
    Note(size);
    return _malloc(size);
  }
  static void* Calloc(size_t count, size_t size) {
    Note(count * size);
    return _calloc(count, size);
  }
  static void* Realloc(void* p, size_t size) {
    Note(size);
    return _realloc(p, size);
  }
  static inline SDL_malloc_func _malloc;
  static inline SDL_calloc_func _calloc;
  static inline SDL_realloc_func _realloc;
  static inline SDL_free_func _free;
  static inline std::atomic<size_t> _largest{0};
};

std::string AssetBytes(const std::string& path) {
  std::ifstream in(std::string(ZK_SOURCE_DIR) + "/assets/" + path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Far below the smallest of the bombs' pixel buffers, far above what a refusal needs.
constexpr size_t SMALL = 1 << 20;

TEST(PictureDecoder, PictureBombsAreRefusedBeforeAnyLargeAllocationOnEveryPath) {
  struct Case {
    const char* name;
    std::string bytes;
    uint64_t padTo;  // a file and a buffer this long, the bytes at their start (0: as they are)
    const char* reason;
  } cases[] = {
      {"xcf", PictureBombs::XCF, 0, "not a PNG picture"},
      {"gif", PictureBombs::GIF, 0, "a GIF picture; only PNG is read"},
      {"bmp", PictureBombs::BMP, 0, "not a PNG picture"},
      {"jpeg", PictureBombs::JPEG, 0, "a JPEG picture; only PNG is read"},
      {"png 20000x20000", PictureBombs::PngHeader(20000, 20000), 0,
       "it declares 20000x20000 pixels, more than the 4096x4096 limit"},
      {"png 4097 wide", PictureBombs::PngHeader(4097, 16), 0, "it declares 4097x16 pixels"},
      {"png over the byte limit", PictureBombs::PngHeader(64, 64), PictureDecoder::MAX_BYTES + 1,
       "it is 33554433 bytes, more than the 32 MiB limit"},
  };
  ASSERT_EQ(PictureBombs::XCF.size(), 22u);
  ASSERT_EQ(PictureBombs::GIF.size(), 39u);
  ASSERT_EQ(PictureBombs::BMP.size(), 29u);
  TempDir dir;
  Resources::SetRoot(dir.path());
  for (const Case& c : cases) {
    // Every file is named .png, as a picture in the assets would be.
    const std::string file = dir.file("bomb.png");
    {
      std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    }
    std::string bytes = c.bytes;
    if (c.padTo) {
      std::filesystem::resize_file(file, c.padTo);
      bytes.resize(c.padTo);
    }
    LogCapture log;
    LargestSdlAllocation largest;
    std::string problem;
    EXPECT_EQ(PictureDecoder::DecodeFile(file, "file", &problem), nullptr) << c.name;
    EXPECT_NE(problem.find(c.reason), std::string::npos) << c.name << ": " << problem;
    EXPECT_EQ(Picture::FromBytes(bytes.data(), bytes.size(), "bytes"), nullptr) << c.name;
    EXPECT_EQ(Resources::LoadPicture("bomb"), nullptr) << c.name;
    // A picture whose file was replaced after its header was read is checked again.
    Picture lazy(file, 64, 64, "lazy");
    EXPECT_EQ(lazy.surface(), nullptr) << c.name;
    EXPECT_LT(largest.bytes(), SMALL) << c.name;
    for (const char* who : {"file", "bytes", "bomb", "lazy"})
      EXPECT_NE(std::find(log.Texts().begin(), log.Texts().end(),
                          std::string("picture refused: ") + who + " (" + problem + ")"),
                log.Texts().end())
          << c.name << ": " << who;
  }
  Resources::SetRoot("assets");
}

TEST(PictureDecoder, APngWhoseChunksDoNotFitItsBytesIsNotHandedToTheReader) {
  // Found by the picture fuzz target: the PNG reader spent minutes skipping a chunk longer
  // than the bytes that hold it, a few bytes at a time.
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"chunk past its end", PictureBombs::PngHeader(84, 84) + PictureBombs::BigEndian32(1542) + "bKGD" + std::string(6, '\0'),
       "a chunk runs past the end of the picture"},
      {"chunk of 8 MiB in 40 bytes", PictureBombs::PngHeader(84, 84) + PictureBombs::BigEndian32(8u << 20) + "bKGD",
       "a chunk runs past the end of the picture"},
      {"no end chunk", PictureBombs::PngHeader(16, 16), "it is cut short before its end chunk"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const std::string file = dir.file("torn.png");
    {
      std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    }
    LogCapture log;
    std::string problem;
    EXPECT_EQ(PictureDecoder::DecodeFile(file, "file", &problem), nullptr) << c.name;
    EXPECT_EQ(problem, c.reason) << c.name;
    EXPECT_EQ(PictureDecoder::DecodeBytes(c.bytes.data(), c.bytes.size(), "bytes", &problem), nullptr) << c.name;
    EXPECT_EQ(problem, c.reason) << c.name;
    for (const char* who : {"file", "bytes"})
      EXPECT_NE(std::find(log.Texts().begin(), log.Texts().end(),
                          std::string("picture could not be decoded: ") + who + " (" + c.reason + ")"),
                log.Texts().end())
          << c.name << ": " << who;
  }
}

TEST(PictureDecoder, AnAcceptablePngIsDecodedAndTheAllocationCountSeesIt) {
  // The measure above means something only if a real decode shows up in it.
  const std::string png = AssetBytes("scene/test/pattern.png");
  LargestSdlAllocation largest;
  auto pic = Picture::FromBytes(png.data(), png.size(), "pattern");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->width(), 200);
  EXPECT_GE(largest.bytes(), size_t{200} * 150 * 4);
}

TEST(PictureDecoder, APngAtTheLimitsIsAdmitted) {
  PictureHeader::Info info{};
  EXPECT_EQ(PictureDecoder::Refusal(PictureBombs::PngHeader(4096, 4096), PictureDecoder::MAX_BYTES, &info), "");
  EXPECT_EQ(info.width, 4096);
  EXPECT_EQ(info.height, 4096);
}
}  // namespace

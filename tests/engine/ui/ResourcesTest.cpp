/*
 * Checks resource paths, loads of sprites, JSON and pictures from an asset folder, and the
 * decoding of pictures held in memory. The resource root and the cache are static and shared by
 * the tests, so a test that loads by path sets the root first, and those that watch decoding also
 * clear the cache. Where log lines matter, a sink gathers them in a local vector and is removed
 * before they are counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

TEST(ResourcesTest, PathsThatCouldLeaveTheAssetsOrAreOddlySpelledAreRefused) {
  struct Case {
    const char* path;
    bool ok;
  };
  const Case cases[] = {
      {"illust/stage/stage_01", true},
      {"image/progress-on.v2", true},
      {"EditorSettingData", true},
      {"", false},
      {"/etc/passwd", false},
      {"illust/../../secret", false},
      {"..", false},
      {"illust\\stage", false},
      {"illust//stage", false},
      {"illust/stage/", false},
      {"./illust", false},
      {"illust/ステージ", false},
      {"illust/stage 01", false},
      {"illust/stage?x", false},
  };
  // CheckPath gives back an empty result for an accepted path, so empty() must equal ok. The path
  // is streamed to show which row failed.
  for (const Case& c : cases) EXPECT_EQ(Resources::CheckPath(c.path).empty(), c.ok) << c.path;
}

TEST(ResourcesTest, RefusedAndMissingResourcesLogOneLineAndGiveNothing) {
  Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/assets");
  std::vector<std::string> lines;
  // The sink holds a reference to the local vector, so it must be removed before the test returns.
  // Only EXPECT checks, which don't return early, stand between adding and removing it.
  int sink = Log::AddSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
  EXPECT_EQ(Resources::LoadSprite("../assets/scene/test/pattern"), nullptr);
  EXPECT_FALSE(Resources::LoadJson("scene/no_such_record").has_value());
  EXPECT_EQ(Resources::LoadSprite("scene/test/missing"), nullptr);
  Log::RemoveSink(sink);
  // One line for each of the three failed loads, in call order: the path with "..", the missing
  // record, the missing picture. The ASSERT guards the indexing below.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("refused"), std::string::npos);
  EXPECT_EQ(lines[2], "picture not found: scene/test/missing");
}

TEST(ResourcesTest, PicturesAreDecodedOnceAndSharedBetweenLoads) {
  Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/assets");
  auto a = Resources::LoadSprite("scene/test/pattern");
  auto b = Resources::LoadSprite("scene/test/pattern");
  ASSERT_TRUE(a && b);
  // The pointers are compared, not the pixels: both sprites must hold the same picture object.
  EXPECT_EQ(a->picture, b->picture);
  EXPECT_EQ(a->pixelSize(), (Vector2{200, 150}));
  EXPECT_EQ(a->boundsSize(), (Vector2{2, 1.5f}));  // 100 pixels per unit
  ASSERT_TRUE(Resources::LoadJson("scene/test/ui_test").has_value());
}

}  // namespace

namespace {

TEST(ResourcesTest, PictureFromDownloadedBytesDecodesPngAndRefusesGarbage) {
  std::ifstream in(std::string(ZK_SOURCE_DIR) + "/assets/scene/test/pattern.png", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto pic = Picture::FromBytes(bytes.data(), bytes.size(), "downloaded");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->width(), 200);
  // Pixels read as alpha, red, green, blue from the high byte down, with (0, 0) at the top left.
  // In a 200x150 picture (199, 149) is the last pixel, in the opposite quadrant.
  EXPECT_EQ(pic->PixelAt(0, 0), 0xFFE61E1Eu);
  EXPECT_EQ(pic->PixelAt(199, 149), 0xFFF0DC28u);
  std::string garbage = "<html>not a picture</html>";
  EXPECT_EQ(Picture::FromBytes(garbage.data(), garbage.size(), "ad"), nullptr);
}

}  // namespace

namespace {
// A picture's size comes from its file's header; its pixels are decoded only when first
// asked for (drawn), and a file that only looks like a PNG is logged then and draws nothing.
TEST(ResourcesTest, PicturesKnowTheirSizeAtOnceAndDecodeOnFirstUse) {
  Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/assets");
  // A copy cached and decoded by an earlier test in the same process would make the check that
  // decoded() is false fail.
  Resources::ClearCache();
  auto pic = Resources::LoadPicture("scene/test/pattern");
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->width(), 200);
  EXPECT_EQ(pic->height(), 150);
  // Asking for the size must not decode. The PixelAt call below is what triggers it, so these
  // checks can't be reordered.
  EXPECT_FALSE(pic->decoded());
  EXPECT_NE(pic->PixelAt(10, 10), 0u);
  EXPECT_TRUE(pic->decoded());
}

TEST(ResourcesTest, ATruncatedPngIsLoggedWhenFirstUsedAndGivesNoPixels) {
  std::string root = std::string(ZK_BINARY_DIR) + "/broken_assets";
  std::filesystem::create_directories(root);
  // A valid signature and header claiming 64x64, then nothing.
  const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                0,    0,   0,   64,  0,    0,    0,    64,   8, 6, 0, 0, 0};
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // it is loaded.
  std::ofstream(root + "/torn.png", std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
  Resources::SetRoot(root);
  Resources::ClearCache();
  std::vector<std::string> lines;
  int sink = Log::AddSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
  auto pic = Resources::LoadPicture("torn");
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->width(), 64);
  EXPECT_EQ(pic->surface(), nullptr);
  // The repeated call shows that a failed decode is remembered: two surface() calls and one
  // PixelAt still leave a single log line.
  EXPECT_EQ(pic->surface(), nullptr);
  EXPECT_EQ(pic->PixelAt(1, 1), 0u);
  Log::RemoveSink(sink);
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 can only match at the start, so a result of 0 means the line begins with
  // this text.
  EXPECT_EQ(lines[0].rfind("picture could not be decoded: torn", 0), 0u);
  // Root and cache outlive the test, so both are put back for whatever runs next in the process.
  Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/assets");
  Resources::ClearCache();
}
}  // namespace

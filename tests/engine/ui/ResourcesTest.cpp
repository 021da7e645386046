#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Log.h"
#include "resources/Resources.h"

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
  for (const Case& c : cases) EXPECT_EQ(Resources::CheckPath(c.path).empty(), c.ok) << c.path;
}

TEST(ResourcesTest, RefusedAndMissingResourcesLogOneLineAndGiveNothing) {
  Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/assets");
  std::vector<std::string> lines;
  int sink = Log::AddSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
  EXPECT_EQ(Resources::LoadSprite("../assets/scene/test/pattern"), nullptr);
  EXPECT_FALSE(Resources::LoadJson("scene/no_such_record").has_value());
  EXPECT_EQ(Resources::LoadSprite("scene/test/missing"), nullptr);
  Log::RemoveSink(sink);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("refused"), std::string::npos);
  EXPECT_EQ(lines[2], "picture not found: scene/test/missing");
}

TEST(ResourcesTest, PicturesAreDecodedOnceAndSharedBetweenLoads) {
  Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/assets");
  auto a = Resources::LoadSprite("scene/test/pattern");
  auto b = Resources::LoadSprite("scene/test/pattern");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->picture, b->picture);
  EXPECT_EQ(a->pixelSize(), (Vector2{200, 150}));
  EXPECT_EQ(a->boundsSize(), (Vector2{2, 1.5f}));  // 100 pixels per unit
  ASSERT_TRUE(Resources::LoadJson("scene/test/ui_test").has_value());
}

}  // namespace

namespace {

TEST(ResourcesTest, PictureFromDownloadedBytesDecodesPngAndRefusesGarbage) {
  std::ifstream in(std::string(ZK_SOURCE_DIR) + "/assets/scene/test/pattern.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto pic = Picture::FromBytes(bytes.data(), bytes.size(), "downloaded");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->width(), 200);
  EXPECT_EQ(pic->PixelAt(0, 0), 0xFFE61E1Eu);
  EXPECT_EQ(pic->PixelAt(199, 149), 0xFFF0DC28u);
  std::string garbage = "<html>not a picture</html>";
  EXPECT_EQ(Picture::FromBytes(garbage.data(), garbage.size(), "ad"), nullptr);
}

}  // namespace

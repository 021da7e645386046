#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/TextureCache.h"
#include "engine/resources/Picture.h"
#include "engine/resources/Resources.h"

// What the texture cache keeps: a copy per picture and size drawn, the decoded pixels released
// once it exists, and no more than its budget of copies not drawn now.
namespace {

struct TextureCacheTest : ::testing::Test {
  void SetUp() override {
    Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/assets");
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    cache.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  TextureCache& Make(size_t budget) {
    cache = std::make_unique<TextureCache>(renderer, budget);
    return *cache;
  }
  // A picture decoded from a file, so it can release its pixels and decode them again.
  static std::shared_ptr<Picture> FilePicture(const std::string& name) {
    return std::make_shared<Picture>(std::string(ZK_SOURCE_DIR) + "/assets/scene/test/pattern.png", 200, 150, name);
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<TextureCache> cache;
};

TEST_F(TextureCacheTest, OneTextureAtTheDrawnSizeAndThePixelsReleased) {
  TextureCache& c = Make(TextureCache::DEFAULT_BUDGET_BYTES);
  auto pic = FilePicture("pattern");
  TextureCache::Use use = c.Get(pic.get(), 100, 75, false);
  ASSERT_NE(use.texture, nullptr);
  EXPECT_TRUE(use.exactSize) << "scaled once, on the first frame it is drawn";
  EXPECT_TRUE(use.opaque);
  EXPECT_EQ(c.bytes(), 100u * 75 * 4);
  EXPECT_FALSE(pic->decoded());
  c.EndFrame();
  EXPECT_EQ(c.Get(pic.get(), 100, 75, false).texture, use.texture);
  EXPECT_FALSE(pic->decoded()) << "drawing again needs no pixels";
}

TEST_F(TextureCacheTest, ASizeThatKeepsChangingIsStretchedAndASettledOneRemade) {
  TextureCache& c = Make(TextureCache::DEFAULT_BUDGET_BYTES);
  auto pic = FilePicture("pattern");  // 200 x 150
  c.Get(pic.get(), 100, 75, false);
  c.EndFrame();
  for (int w : {110, 120, 130}) {  // a scale tween: a new size every frame
    EXPECT_FALSE(c.Get(pic.get(), w, 75, false).exactSize) << w;
    c.EndFrame();
  }
  // Stretched from one copy at the picture's own size, made once (the 100 x 75 one is smaller).
  EXPECT_EQ(c.bytes(), 100u * 75 * 4 + 200u * 150 * 4);
  EXPECT_TRUE(c.Get(pic.get(), 130, 75, false).exactSize) << "the second frame at 130 settles it";
  EXPECT_FALSE(pic->decoded());
  EXPECT_EQ(pic->decodes(), 3);
}

// A case's after picture on the play screen and as its thumbnail: each size has its own copy,
// and the second size is drawn as exactly as if it were the only one.
TEST_F(TextureCacheTest, APictureDrawnAtTwoSteadySizesHasACopyAtEach) {
  TextureCache& c = Make(TextureCache::DEFAULT_BUDGET_BYTES);
  auto pic = FilePicture("after");
  for (int frame = 0; frame < 5; ++frame) {
    c.Get(pic.get(), 40, 30, false);
    TextureCache::Use big = c.Get(pic.get(), 180, 135, false);
    if (frame > 0) {
      EXPECT_TRUE(big.exactSize) << frame;
    }
    c.EndFrame();
  }
  int decodes = pic->decodes();
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_TRUE(c.Get(pic.get(), 40, 30, false).exactSize);
    EXPECT_TRUE(c.Get(pic.get(), 180, 135, false).exactSize);
    c.EndFrame();
  }
  EXPECT_EQ(pic->decodes(), decodes) << "steady sizes are not made again";
}

// Frames are the app's: a draw many frames after the last one (a script's screenshots) is a
// first draw, made at its size, not a tween step stretched from the size drawn before.
TEST_F(TextureCacheTest, ADrawFramesAfterTheLastIsMadeAtItsSize) {
  TextureCache& c = Make(TextureCache::DEFAULT_BUDGET_BYTES);
  auto pic = FilePicture("after");
  c.BeginFrame(10);
  c.Get(pic.get(), 40, 30, false);
  c.EndFrame();
  c.BeginFrame(400);
  EXPECT_TRUE(c.Get(pic.get(), 180, 135, false).exactSize);
  c.EndFrame();
  c.BeginFrame(401);
  EXPECT_FALSE(c.Get(pic.get(), 190, 142, false).exactSize) << "the next frame at another size is a tween step";
}

TEST_F(TextureCacheTest, PicturesNotDrawnThisFrameAreEvictedOverTheBudgetOldestFirst) {
  TextureCache& c = Make(2 * 100 * 75 * 4);
  auto a = FilePicture("a"), b = FilePicture("b"), d = FilePicture("d");
  c.Get(a.get(), 100, 75, false);
  c.EndFrame();
  c.Get(b.get(), 100, 75, false);
  c.EndFrame();
  c.Get(d.get(), 100, 75, false);
  c.EndFrame();
  EXPECT_EQ(c.count(), 2u);
  EXPECT_LE(c.bytes(), 2u * 100 * 75 * 4);
  // The least recently drawn (a) went; drawing it again decodes it anew.
  c.Get(b.get(), 100, 75, false);
  c.Get(d.get(), 100, 75, false);
  c.Get(a.get(), 100, 75, false);
  c.EndFrame();
  EXPECT_EQ(c.count(), 3u) << "everything drawn in a frame stays, whatever the budget";
}

TEST_F(TextureCacheTest, OpacityIsReadFromThePicturesAlpha) {
  TextureCache& c = Make(TextureCache::DEFAULT_BUDGET_BYTES);
  auto solid = Picture::Solid(8, 8, 0xFF336699u, "solid");
  auto glass = Picture::Solid(8, 8, 0x80336699u, "glass");
  EXPECT_TRUE(c.Get(solid.get(), 8, 8, false).opaque);
  EXPECT_FALSE(c.Get(glass.get(), 8, 8, false).opaque);
  EXPECT_TRUE(solid->decoded()) << "a picture made from pixels cannot decode them again";
}

}  // namespace

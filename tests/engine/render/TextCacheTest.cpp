#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"

// The line textures of the text cache: whatever line a caller hands it, the texture made is
// never wider than its limit (the start of the line that fits is drawn).
TEST(TextCacheTest, ALineTextureIsNeverMadeWiderThanTheLimit) {
  FontLibrary fonts;
  if (!fonts.available()) GTEST_SKIP() << "no font on this machine";
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    TextCache cache(renderer, fonts);
    const TextCache::Line& word = cache.Get("CASE", 40);
    EXPECT_GT(word.width, 0);
    int wordWidth = word.width;
    const TextCache::Line& wide = cache.Get(std::string(4000, 'W'), 40);  // some 140 000 pixels
    ASSERT_NE(wide.texture, nullptr);
    EXPECT_LE(wide.width, TextCache::MAX_LINE_PIXELS);
    EXPECT_GT(wide.width, TextCache::MAX_LINE_PIXELS / 2);
    EXPECT_EQ(cache.Get("CASE", 40).width, wordWidth);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

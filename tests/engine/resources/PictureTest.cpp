#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Picture.h"
#include "tests/content/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// A PNG file of w x h, opaque or with one translucent pixel.
std::string WritePng(const TempDir& dir, const std::string& name, int w, int h, bool opaque) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFF336699u);
  if (!opaque) static_cast<Uint32*>(s->pixels)[0] = 0x80336699u;
  std::string path = dir.file(name);
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  return path;
}

// Pictures decoded together come out as if each were decoded where it is used: once each,
// their opacity read, a broken one logged once and then left alone, decoded ones untouched.
TEST(Picture, PicturesDecodedTogetherAreEachDecodedOnceWithTheirOpacity) {
  TempDir dir;
  LogCapture log;
  std::vector<std::shared_ptr<Picture>> files;
  for (int i = 0; i < 6; ++i)
    files.push_back(std::make_shared<Picture>(WritePng(dir, "p" + std::to_string(i) + ".png", 40 + i, 30, i % 2 == 0),
                                              40 + i, 30, "p" + std::to_string(i)));
  std::ofstream(dir.file("broken.png")) << "not a picture";
  auto broken = std::make_shared<Picture>(dir.file("broken.png"), 10, 10, "broken");
  auto made = Picture::Solid(8, 8, 0xFF000000u, "made");
  ASSERT_NE(files[5]->surface(), nullptr);  // decoded already

  std::vector<const Picture*> all{made.get(), broken.get()};
  for (auto& p : files) all.push_back(p.get());
  all.push_back(files[0].get());  // listed twice
  Picture::DecodeTogether(all);

  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(files[i]->decoded()) << i;
    EXPECT_EQ(files[i]->decodes(), 1) << i;
    EXPECT_EQ(files[i]->opaque(), i % 2 == 0) << i;
  }
  EXPECT_FALSE(broken->awaitsDecode());
  EXPECT_EQ(broken->surface(), nullptr);
  EXPECT_EQ(broken->decodes(), 1);
  EXPECT_EQ(log.Warnings().size(), 1u);
  EXPECT_TRUE(made->decoded());
}

}  // namespace

// Picture bytes as a download delivers them (the in-house ad's picture, the one picture the
// game fetches): Picture::FromBytes, then the reads a renderer and the ad placement make of
// the decoded picture.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/resources/Picture.h"
#include "fuzz/support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzEnvironment::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::shared_ptr<Picture> picture = Picture::FromBytes(data, size, "fuzzed picture");
  if (!picture) return 0;
  picture->opaque();
  picture->PixelAt(0, 0);
  picture->PixelAt(picture->width() - 1, picture->height() - 1);
  picture->ReleasePixels();
  return 0;
}

#pragma once
#include <cstdint>

struct RemoteData;

// Keeps the numbers of an accepted content document inside what the screens compute with:
// answer rectangles to a million picture units either way, case and section ids to a
// billion either way. The screens add and subtract these (a rectangle's edges, the next
// id), which a value near the 32-bit limit would overflow. A value outside is set to the
// nearest bound, with one warning line for the document.
class ContentBounds {
 public:
  static constexpr int32_t kCoordinateLimit = 1000000;
  static constexpr int32_t kIdLimit = 1000000000;

  // The number of values that were moved to a bound.
  static int Apply(RemoteData& remote);
};

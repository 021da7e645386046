#pragma once
#include <optional>

#include "game/core/Advertisement.h"

// The ad identifiers record (built-in resource "AdvertisementData"); this build reads
// ANDROID for its own ads. Loaded by the ad managers at their creation.
class AdvertisementData {
 public:
  Advertisement IOS;
  Advertisement ANDROID;

  static std::optional<AdvertisementData> Load();
};

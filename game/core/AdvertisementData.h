#pragma once
#include <optional>
#include <string>

#include "game/core/Advertisement.h"

// The ad identifiers record (built-in resource "AdvertisementData"); this build reads
// ANDROID for its own ads. Loaded by the ad managers at their creation.
class AdvertisementData {
 public:
  Advertisement IOS;
  Advertisement ANDROID;
  // The mediation SDK's key (86 characters), a build setting like the ids.
  std::string MAX_SDK_KEY;

  static std::optional<AdvertisementData> Load();
};

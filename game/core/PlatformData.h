#pragma once
#include <cstdint>
#include <string>

// Package identity of one platform in the build settings record.
class PlatformData {
 public:
  std::string BUNDLE_ID;
  int32_t BUILD = 0;
};

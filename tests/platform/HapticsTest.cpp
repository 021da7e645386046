/*
 * Compares the total kept by Haptics with what an installed device receives: the total covers all
 * three impacts, the device sees just the two made while it is installed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Haptics.h"

namespace {
struct CountingDevice : HapticDevice {
  explicit CountingDevice(int& impacts) : impacts(impacts) {}
  void ImpactMedium() override { ++impacts; }
  // Refers to the test's own counter, since the device is handed over to Haptics and the test
  // keeps no pointer to it.
  int& impacts;
};
}  // namespace

TEST(Haptics, EveryImpactIsCountedAndReachesTheInstalledDevice) {
  Haptics::ResetCount();
  Haptics::ImpactMedium();  // no device: only counted
  int impacts = 0;
  Haptics::SetDevice(std::make_unique<CountingDevice>(impacts));
  Haptics::ImpactMedium();
  Haptics::ImpactMedium();
  Haptics::SetDevice(nullptr);
  EXPECT_EQ(impacts, 2);
  EXPECT_EQ(Haptics::callCount(), 3);
}

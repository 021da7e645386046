#include <gtest/gtest.h>

#include <string>

#include "engine/audio/MixerLibrary.h"

// The sound library is opened by name when output starts: a misspelt library or function
// name would only show as a game without sound. Load fails when any function is missing.
TEST(MixerLibraryTest, OpensTheInstalledLibraryOnceWithEveryFunctionTheOutputCalls) {
  std::string why;
  const MixerLibrary* mix = MixerLibrary::Load(why);
  ASSERT_NE(mix, nullptr) << why;
  EXPECT_TRUE(why.empty());
  EXPECT_EQ(MixerLibrary::Load(why), mix);
}

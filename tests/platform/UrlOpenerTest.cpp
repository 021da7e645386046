/*
 * Checks which addresses the opener accepts and that recording keeps the accepted ones and nothing
 * else. IsAllowed judges an address without opening it, Open returns the verdict, and TakeOpened
 * hands over what was recorded. Recording is static state, so the test that needs it switches it
 * on and off itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/UrlOpener.h"

namespace {

struct UrlCase {
  const char* url;
  bool allowed;
};

class UrlOpenerCheck : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlOpenerCheck, OnlyHttpAndHttpsPagesWithAHost) {
  EXPECT_EQ(UrlOpener::IsAllowed(GetParam().url), GetParam().allowed) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(Urls, UrlOpenerCheck,
                         ::testing::Values(UrlCase{"https://example.com/privacy", true},
                                           UrlCase{"http://example.com", true},
                                           UrlCase{"HTTPS://Example.com/a?b=c#d", true},
                                           UrlCase{"", false},
                                           UrlCase{"https://", false},
                                           UrlCase{"https:///path", false},
                                           UrlCase{"file:///etc/passwd", false},
                                           UrlCase{"javascript:alert(1)", false},
                                           UrlCase{"market://details?id=x", false},
                                           UrlCase{"example.com", false},
                                           UrlCase{"https://example.com/a b", false},
                                           UrlCase{"https://example.com/\n--x", false},
                                           UrlCase{" https://example.com", false}));

TEST(UrlOpener, RecordsAcceptedUrlsAndRefusesTheRest) {
  UrlOpener::SetRecording(true);
  EXPECT_TRUE(UrlOpener::Open("https://example.com/review"));
  EXPECT_FALSE(UrlOpener::Open("file:///tmp/x"));
  auto opened = UrlOpener::TakeOpened();
  // Only one entry, as the refused file address leaves no record.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://example.com/review");
  // Taking the list also empties it, so a second call returns nothing.
  EXPECT_TRUE(UrlOpener::TakeOpened().empty());
  UrlOpener::SetRecording(false);
}

}  // namespace

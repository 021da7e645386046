/*
 * Checks how a share text is filled in from a format, a title and a zero-based section index,
 * first with literal formats and then with the one in the shipped settings.
 */
#include <gtest/gtest.h>

#include "engine/resources/TextAssets.h"
#include "game/core/EditorSettingData.h"
#include "game/services/ShareText.h"

TEST(ShareText, FillsTheTitleAndTheOneBasedSectionNumberOnce) {
  EXPECT_EQ(ShareText::Format("{0} {1}", "Harbour", 2), "Harbour 3");
  // A placeholder inside the title stays as it is, and index 0 prints as 1.
  EXPECT_EQ(ShareText::Format("{1}:{0}", "a{1}b", 0), "1:a{1}b");
  EXPECT_EQ(ShareText::Format("no placeholders", "x", 4), "no placeholders");
}

TEST(ShareText, TheBuiltInFormatNamesTheCaseAndTheSection) {
  TextAssets::SetRoot(std::string(ZK_SOURCE_DIR) + "/assets");
  auto settings = EditorSettingData::Load();
  ASSERT_TRUE(settings);
  std::string text = ShareText::Format(settings->SHARE_TEXT, "消えた指輪", 0);
  EXPECT_NE(text.find("消えた指輪"), std::string::npos);
  EXPECT_EQ(text.find("{"), std::string::npos);
}

#include <gtest/gtest.h>

#include "game/content/RemoteDataManager.h"
#include "tests/support/GameHarness.h"

// The in-game debug view of a section must draw the answer rectangle where the document
// puts it: the picture fills 750x800 reference units with its top edge at y 100, so a
// picture pixel is one reference unit.
TEST(SectionPreview, EveryTapSectionOfTheSampleCasesShowsItsRectangleOnItsPicture) {
  GameHarness game("file://" + std::string(ZK_SOURCE_DIR) + "/content/stages.json");
  game.Advance(1.2);
  ASSERT_TRUE(game.State()["LoadDone"]);
  const auto& cases = RemoteDataManager::Instance()->GetData();
  int checked = 0;
  for (size_t c = 0; c < cases.size(); ++c)
    for (size_t s = 0; s < cases[c].Section.size(); ++s) {
      const Section& section = cases[c].Section[s];
      SCOPED_TRACE("case " + std::to_string(c) + " section " + std::to_string(s));
      ASSERT_TRUE(game.Do({{"cmd", "preview_section"}, {"case", c}, {"section", s}})["ok"]);
      game.Frames(1);
      auto picture = game.Do({{"cmd", "find"}, {"path", "Canvas/SectionPreview/Picture"}});
      EXPECT_EQ(picture["rect"]["w"], 750);
      EXPECT_EQ(picture["rect"]["y"], 100);
      EXPECT_NE(picture["picture"], "");
      auto rec = game.Do({{"cmd", "find"}, {"path", "Canvas/SectionPreview/Picture/AnswerRec"}});
      if (!section.Correct.empty()) {
        EXPECT_FALSE(rec["active"]);
        continue;
      }
      ASSERT_TRUE(rec["active"]);
      double cx = rec["rect"]["x"].get<double>() + rec["rect"]["w"].get<double>() / 2;
      double cy = rec["rect"]["y"].get<double>() + rec["rect"]["h"].get<double>() / 2 - 100;
      EXPECT_NEAR(cx, section.AnswerX, 1.0);
      EXPECT_NEAR(cy, section.AnswerY, 1.0);
      EXPECT_EQ(rec["rect"]["w"], section.AnswerW);
      EXPECT_EQ(rec["rect"]["h"], section.AnswerH);
      ++checked;
    }
  EXPECT_GE(checked, 10);
  EXPECT_FALSE(game.Do({{"cmd", "preview_section"}, {"case", 99}, {"section", 0}})["ok"]);
}

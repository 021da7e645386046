/*
 * Boots the game on a generated document of a chosen length and looks at the case list while it is
 * scrolled. Boot comes first in a test, since the helpers go through the running game's
 * singletons. Items are then inspected either as scene objects or through the driver's find and
 * tap commands, which address them by path. Those paths use the zero-based case index, while the
 * texts on an item count from one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameManager.h"
#include "game/ui/LayerBase.h"
#include "game/ui/LayerManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

// The case list over long documents: only the items around the view are made, and as the
// list scrolls each one is given the case that comes into the view, with that case's
// number, title, picture and state, and taps that start that case.
namespace {

const std::string ITEMS = "Canvas/Layers/StageSelectLayer/ScrollView/Viewport/Content/";

// The cases differ only in number and title; they share one picture and each has a single empty
// section. So Document(2) holds stageId 1 "case 1" and stageId 2 "case 2".
std::string Document(int cases) {
  std::string text = R"({"data":[)";
  for (int i = 1; i <= cases; ++i) {
    if (i > 1) text += ',';
    text += R"({"stageId":)" + std::to_string(i) + R"(,"stageName":"case )" + std::to_string(i) +
            R"(","illust":"case01_after.png","section":[{}]})";
  }
  return text + R"(],"status":{},"status_android":{}})";
}

struct CaseList : ::testing::Test {
  void Boot(int cases) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the harness reads it.
    std::ofstream(dir.file("stages.json"), std::ios::binary | std::ios::trunc) << Document(cases);
    game = std::make_unique<GameHarness>("file://" + dir.file("stages.json"), "", 450, 800);
    ASSERT_TRUE(game->FramesUntilContent());
    game->Advance(1.5);
    ASSERT_TRUE(GameManager::Instance()->LoadDone);
  }
  GameObject& Layer() { return *LayerManager::Instance()->GetLayer("StageSelectLayer")->gameObject(); }
  GameObject& Content() { return *Layer().Find("ScrollView/Viewport/Content"); }
  void ScrollBy(float dy) { Layer().Find("ScrollView")->GetComponent<ScrollRect>()->ScrollBy({0, dy}); }
  nlohmann::json Find(const std::string& path) { return game->Do({{"cmd", "find"}, {"path", path}}); }
  // An item that was not made counts as not shown, the same as an inactive one.
  bool Shown(const std::string& path) {
    auto f = Find(path);
    return f.value("exists", false) && f.value("active", false);
  }

  // Declared before the game so that it is destroyed after it, and the document outlives the
  // harness reading it.
  TempDir dir;
  std::unique_ptr<GameHarness> game;
};

TEST_F(CaseList, TheListMakesAsManyItemsForThreeThousandCasesAsForThirty) {
  size_t made[2] = {0, 0};
  int counts[2] = {30, 3000};
  for (int k = 0; k < 2; ++k) {
    Boot(counts[k]);
    LayerManager::Instance()->SetLayer("StageSelectLayer");
    // Scrolls to the middle, 196 units per case: 2940 for 30 cases and 294000 for 3000. Both lists
    // then have cases beyond the view on either side, which makes their item counts comparable.
    ScrollBy(196.0f * static_cast<float>(counts[k]) / 2);
    made[k] = Content().children().size();
    // Ends this game before the next Boot; assigning over it would construct the second harness
    // while the first still existed.
    game.reset();
  }
  EXPECT_LT(made[0], 30u);
  EXPECT_EQ(made[0], made[1]);
}

TEST_F(CaseList, AScrolledItemShowsItsOwnCaseAndItsTapStartsThatCase) {
  Boot(3000);
  auto& gm = *GameManager::Instance();
  gm.levelSaveDataList[1500]->status = 0;  // open
  gm.levelSaveDataList[1501]->status = 2;  // cleared
  gm.levelSaveDataList[1502]->status = 3;  // none: shown locked, written back
  LayerManager::Instance()->SetLayer("StageSelectLayer");
  EXPECT_TRUE(Shown(ITEMS + "0/Button/open_icon"));
  // The default is true so that an answer without "exists" fails the check instead of passing for
  // a missing item.
  EXPECT_FALSE(Find(ITEMS + "1500").value("exists", true));

  ScrollBy(196.0f * 1500);  // case 1501 at the top of the view
  EXPECT_FALSE(Find(ITEMS + "0").value("exists", true));
  struct Row {
    int item;
    const char* icon;
  } rows[] = {{1500, "open_icon"}, {1501, "clear"}, {1502, "lock"}, {1503, "lock"}};
  for (const Row& r : rows) {
    std::string item = ITEMS + std::to_string(r.item) + "/Button/";
    EXPECT_EQ(Find(item + "stage_text").value("text", ""), std::to_string(r.item + 1)) << r.item;
    EXPECT_EQ(Find(item + "title_text").value("text", ""), "case " + std::to_string(r.item + 1)) << r.item;
    EXPECT_EQ(Find(item + "Image").value("picture", ""), "illust/stage/case01_after") << r.item;
    // Checks all three icons, so one left over from another case shown by the same item is caught
    // too. Names are compared as std::string because == on two char pointers would compare
    // addresses.
    for (const char* icon : {"open_icon", "clear", "lock"})
      EXPECT_EQ(Shown(item + icon), std::string(icon) == r.icon) << r.item << " " << icon;
  }
  EXPECT_EQ(gm.levelSaveDataList[1502]->status, 1);

  // Tapping a locked case still selects it, but the layer must stay the list.
  ASSERT_TRUE(game->Do({{"cmd", "tap"}, {"path", ITEMS + "1502/Button"}})["hit"]);
  EXPECT_EQ(gm.SelectStageNumber, 1502);
  game->Advance(0.5);
  EXPECT_EQ(LayerManager::Instance()->LayerNanme, "StageSelectLayer");  // locked: nothing else
  ASSERT_TRUE(game->Do({{"cmd", "tap"}, {"path", ITEMS + "1500/Button"}})["hit"]);
  game->Advance(0.5);
  EXPECT_EQ(LayerManager::Instance()->LayerNanme, "PlayLayer");
  EXPECT_EQ(gm.SelectStageNumber, 1500);

  // Back on the list, scrolled back to the top: the first items show the first cases again.
  LayerManager::Instance()->SetLayer("StageSelectLayer");
  // Takes back the 294000 units scrolled before, so items that showed cases around 1501 must be
  // given the first cases again, icon included.
  ScrollBy(-196.0f * 1500);
  EXPECT_EQ(Find(ITEMS + "0/Button/title_text").value("text", ""), "case 1");
  EXPECT_TRUE(Shown(ITEMS + "0/Button/open_icon"));
}

}  // namespace

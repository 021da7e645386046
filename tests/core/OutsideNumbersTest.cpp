/*
 * Feeds extreme integers through two entry points, the content JSON given to SaveMsgData and a tap
 * count stored in PlayerPrefs, and checks the clamped results and the logged warnings.
 * RemoteDataManager's state is static, so the content test resets it before and after.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "game/content/ContentBounds.h"
#include "game/content/RemoteDataManager.h"
#include "game/screens/AnswerRecord.h"
#include "tests/platform/TempDataDir.h"

// Numbers from the content and the preferences that the screens compute with are kept,
// where they are read, to a range in which adding to them cannot overflow.
namespace {

TEST(OutsideNumbers, TheContentsIdsAndAnswerRectanglesAreBoundedOnAcceptance) {
  TempDataDir dir;
  RemoteDataManager::ResetStatics();
  // Four of the six numbers are out of range, hence the 4 in the warning, which quotes
  // data[0].stageId; 5 and 60 pass unchanged.
  RemoteDataManager::SaveMsgData(
      R"({"data":[{"stageId":-2147483648,"section":[{"sectionId":2147483647,"answer_x":5,"answer_y":-2147483648,)"
      R"("answer_w":2147483647,"answer_h":60}]}],"status":{}})");
  ASSERT_TRUE(RemoteDataManager::remoteData);
  const Data& d = RemoteDataManager::remoteData->Data[0];
  EXPECT_EQ(d.StageId, -ContentBounds::kIdLimit);
  const Section& s = d.Section[0];
  EXPECT_EQ(s.SectionID, ContentBounds::kIdLimit);
  EXPECT_EQ(s.AnswerX, 5);
  EXPECT_EQ(s.AnswerY, -ContentBounds::kCoordinateLimit);
  EXPECT_EQ(s.AnswerW, ContentBounds::kCoordinateLimit);
  EXPECT_EQ(s.AnswerH, 60);
  EXPECT_TRUE(dir.Logged({"warning", "4 number(s)", "data[0].stageId -2147483648"}));
  RemoteDataManager::ResetStatics();
}

TEST(OutsideNumbers, AStoredTapCountAtTheTopIsReadAsTheBound) {
  TempDataDir dir;
  Data d;
  d.StageId = 1;
  Section s;
  s.SectionID = 1;
  const std::string key = AnswerRecord::CountKey(1, 1);
  // INT_MAX is read as 1000000000 and the tap makes it 1000000001; -5 is read as 0 and becomes 1.
  for (int stored : {INT_MAX, -5}) {
    SCOPED_TRACE(stored);
    PlayerPrefs::SetInt(key, stored);
    AnswerRecord record;
    record.Tap(d, s, 1, 1, false);
    EXPECT_EQ(PlayerPrefs::GetInt(key, 0), stored < 0 ? 1 : 1000000001);
    EXPECT_TRUE(dir.Logged({"warning", key}));
  }
}

}  // namespace

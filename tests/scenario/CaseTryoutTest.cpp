#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/CaseTryout.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/ui/LayerManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

// The writer's tryout: the locked case is opened and the section entered once the game is
// ready, a screenshot follows, and an edit to the document file is read in the running game
// and the section entered again on it.
namespace {

std::string Sample() {
  std::ifstream in(std::string(ZK_SOURCE_DIR) + "/content/stages.json", std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(CaseTryoutTest, EntersTheSectionAndReloadsTheEditedDocument) {
  TempDir content;
  const std::string doc = content.file("stages.json");
  std::ofstream(doc) << Sample();
  GameHarness game("file://" + doc, "", 450, 800);
  std::vector<std::string> shots;
  CaseTryout::Options o;
  o.caseIndex = 1;
  o.sectionIndex = 2;
  o.watch = true;
  o.documentFile = doc;
  o.shotsDir = content.path();
  o.screenshot = [&shots](const std::string& file) {
    shots.push_back(file);
    return true;
  };
  game.app().scene().root().AddComponent<CaseTryout>()->Configure(o);
  ASSERT_TRUE(game.FramesUntilContent());
  game.Advance(8);
  auto s = game.State();
  EXPECT_EQ(s["layer"], "PlayLayer");
  EXPECT_EQ(s["play"]["case"], 1);
  EXPECT_EQ(s["play"]["section"], 2);
  EXPECT_EQ(s["progress"][1]["status"], 0) << "the locked case is opened";
  ASSERT_EQ(shots.size(), 1u);

  auto edited = nlohmann::json::parse(Sample());
  for (const char* block : {"data", "data_android"}) edited[block][1]["section"][2]["question"] = "書き直した問題";
  std::ofstream(doc, std::ios::trunc) << edited.dump();
  game.Advance(1);
  game.Do({{"cmd", "settle"}, {"timeout", 10}});
  game.Advance(8);
  EXPECT_EQ(RemoteDataManager::Instance()->GetData()[1].Section[2].Question, "書き直した問題");
  EXPECT_EQ(game.State()["layer"], "PlayLayer");
  EXPECT_EQ(shots.size(), 2u) << "entered again on the new document";
}

}  // namespace

/*
 * Drives sharing, reminders and attribution by sending JSON commands to a game booted in-process,
 * then reading the outcome from its state report. Each test has its own server and harness, and
 * SetUp goes on only once the content document, which carries the share link, has been accepted.
 * Waits are stepped on a virtual clock, while reminder times are compared with the machine's real
 * clock. The sharing cases run one after another in the same game.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "engine/platform/ReminderFile.h"
#include "engine/platform/ShareSheet.h"
#include "game/core/EditorSettingData.h"
#include "game/services/ShareManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedServer.h"

// Share, reminders and attribution through the real scene and the automation driver, with
// the desktop back ends (a recorded share sheet, the reminder file, the attribution log).
namespace {

const std::string SHARE_LINK = "https://zuiketsu.example/s/1";

class DeviceServices : public ::testing::Test {
 protected:
  void SetUp() override {
    // MinimalDocument holds an empty share_link twice, in status and then in status_android. rfind
    // picks the last one, and 15 is the length of the text replaced, from the key's opening quote
    // to the closing quote of the empty value.
    std::string doc = GameHarness::MinimalDocument();
    // The platform block's link is the one shared.
    doc.replace(doc.rfind(R"("share_link":"")"), 15, R"("share_link":")" + SHARE_LINK + R"(")");
    server.Serve("/stages.json", 200, doc);
    game = std::make_unique<GameHarness>(server.url("/stages.json"));
    ASSERT_TRUE(game->FramesUntilContent());
    game->State();
  }

  // Declared before game, so it is destroyed after it and still answers while the harness shuts
  // down.
  ScriptedServer server;
  std::unique_ptr<GameHarness> game;
};

TEST_F(DeviceServices, ShareWaitsOneSecondThenTriesTwiceWithTheLinkAndOnceWithout) {
  const std::string defaultText = "あなたのレビューで事件は早期解決する\t #Zuiketsu https://zuiketsu.example/app";
  const nlohmann::json withLink = SHARE_LINK;
  struct Case {
    const char* name;
    nlohmann::json message;
    int failures;
    std::string text;
    std::vector<std::pair<nlohmann::json, bool>> attempts;  // link (null: text alone), ok
  } cases[] = {
      {"null message", nullptr, 0, defaultText, {{withLink, true}}},
      {"empty message", "", 0, "", {{withLink, true}}},
      {"second try", "解決！", 1, "解決！", {{withLink, false}, {withLink, true}}},
      {"text alone", "解決！", 2, "解決！", {{withLink, false}, {withLink, false}, {nullptr, true}}},
      {"every try fails", "解決！", 3, "解決！", {{withLink, false}, {withLink, false}, {nullptr, false}}},
  };
  for (const Case& c : cases) {
    // Sets how many of the coming attempts fail. With 2, both tries with the link fail and the
    // third, without it, succeeds.
    game->Do({{"cmd", "share_fail"}, {"times", c.failures}});
    ASSERT_TRUE(game->Do({{"cmd", "share"}, {"message", c.message}})["ok"]) << c.name;
    // 0.98 s stays just short of the delay; two more frames of 1/60 s bring the clock to about
    // 1.013 s, just past it.
    game->Advance(0.98);
    // Also shows that a new share drops the attempts recorded for the case before.
    EXPECT_TRUE(game->State()["share"]["attempts"].empty()) << c.name << ": not before one second";
    game->Frames(2);
    nlohmann::json share = game->State()["share"];
    ASSERT_EQ(share["attempts"].size(), c.attempts.size()) << c.name;
    for (size_t i = 0; i < c.attempts.size(); ++i) {
      EXPECT_EQ(share["attempts"][i]["text"], c.text) << c.name;
      EXPECT_EQ(share["attempts"][i]["link"], c.attempts[i].first) << c.name << " attempt " << i;
      EXPECT_EQ(share["attempts"][i]["ok"], c.attempts[i].second) << c.name << " attempt " << i;
    }
    bool shared = c.attempts.back().second;
    EXPECT_EQ(share["notice"]["showing"], shared) << c.name;
    if (shared) {
      EXPECT_EQ(share["last"]["text"], c.text) << c.name;
      EXPECT_EQ(share["notice"]["text"], ShareSheet::NOTICE_TEXT);
    }
    game->Advance(2.5);  // the notice goes away
    EXPECT_FALSE(game->State()["share"]["notice"]["showing"]) << c.name;
  }
}

TEST_F(DeviceServices, EveryTripToTheBackgroundLeavesAFreshPairOfReminders) {
  auto settings = EditorSettingData::Load();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(game->State()["reminders"].empty());
  // The second trip would find more than two reminders if the first pair were still pending.
  for (int trip = 0; trip < 2; ++trip) {
    game->Do({{"cmd", "background"}});
    nlohmann::json reminders = game->State()["reminders"];
    ASSERT_EQ(reminders.size(), 2u) << "trip " << trip;
    auto now = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    // Delays are in seconds: 72 hours and 168 hours. The tolerance of 5 below covers the real time
    // between scheduling and reading the clock.
    const std::pair<int, std::string> expected[] = {{259200, settings->PUSH_TEXT_48H}, {604800, settings->PUSH_TEXT_168H}};
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(reminders[i]["delay"], expected[i].first);
      EXPECT_EQ(reminders[i]["message"], expected[i].second);
      EXPECT_EQ(reminders[i]["title"], "Come Back!!");
      EXPECT_NEAR(reminders[i]["fireAt"].get<double>(), double(now + expected[i].first), 5);
    }
    EXPECT_EQ(ReminderFile::Pending().size(), 2u) << "kept in the data directory's file";
    game->Do({{"cmd", "foreground"}});
    EXPECT_TRUE(game->State()["reminders"].empty()) << "the return cancels them";
  }
}

TEST_F(DeviceServices, AttributionConnectsAtStartAndOnReturnAndLogsLevelStartEvents) {
  // The start may connect more than once, so later checks count from this number.
  int connects = game->State()["attribution"]["connects"];
  EXPECT_GE(connects, 1);
  game->Do({{"cmd", "background"}});
  EXPECT_EQ(game->State()["attribution"]["connects"], connects) << "going away does nothing";
  game->Do({{"cmd", "foreground"}});
  EXPECT_EQ(game->State()["attribution"]["connects"], connects + 1);

  game->Do({{"cmd", "attribution"}, {"level", 4}});
  EXPECT_EQ(game->State()["attribution"]["events"], (nlohmann::json{"level_start_4"}));
  std::ifstream log(game->dataDir() + "/attribution.log");
  std::string line, lastLine;
  while (std::getline(log, line)) lastLine = line;
  ASSERT_FALSE(lastLine.empty());
  EXPECT_EQ(nlohmann::json::parse(lastLine)["event"], "level_start_4");
  EXPECT_EQ(lastLine.find("ZK7"), std::string::npos) << "the API key is never written";
}

}  // namespace

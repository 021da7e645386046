#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/GameHarness.h"
#include "tests/support/PictureBombs.h"
#include "tests/support/TempDir.h"
#include "tests/tools/ChildProcess.h"

// A picture bomb in place of a case's illustration: the real game, run as a separate
// process on a copy of the assets, enters the section and draws it. The picture is refused
// with a log line and the game goes on as with a missing picture, instead of crashing or
// taking gigabytes when the section is drawn.
namespace {

struct Driven {
  ChildProcess& game;
  std::string log;  // every log line the game reported, one per line

  nlohmann::json Do(const nlohmann::json& command) {
    game.WriteLine(command.dump());
    auto answer = nlohmann::json::parse(game.ReadLine(30000), nullptr, false);
    if (answer.is_discarded()) return nlohmann::json::object();
    if (answer.contains("log"))
      for (const auto& line : answer["log"]) log += line.value("text", "") + "\n";
    return answer;
  }
  nlohmann::json State() { return Do({{"cmd", "state"}}); }
};

TEST(PictureBomb, ABombInPlaceOfACaseIllustrationIsRefusedAndTheSectionIsStillDrawn) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"gif", PictureBombs::GIF, "a GIF picture; only PNG is read"},
      {"bmp", PictureBombs::BMP, "not a PNG picture"},
      {"png 20000x20000", PictureBombs::PngHeader(20000, 20000), "it declares 20000x20000 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string assets = dir.file("assets");
    std::filesystem::copy(GameHarness::AssetsDir(), assets, std::filesystem::copy_options::recursive);
    // Case 1's first section shows its before picture.
    std::ofstream(assets + "/illust/stage/case01_before.png", std::ios::binary | std::ios::trunc) << c.bytes;
    std::filesystem::create_directories(dir.file("data"));
    ChildProcess process({std::string(ZK_BINARY_DIR) + "/zuiketsu", "--automation", "--assets", assets, "--data-dir",
                          dir.file("data"), "--content-url",
                          std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json", "--ad-url",
                          GameHarness::NO_AD_SERVER},
                         dir.file("stderr.log"), ChildProcess::kPipeStdin);
    ASSERT_TRUE(process.started());
    Driven game{process, ""};
    bool ready = false;
    for (int i = 0; i < 60 && !ready; ++i) {
      game.Do({{"cmd", "advance"}, {"seconds", 0.5}});
      ready = game.State().value("LoadDone", false);
    }
    ASSERT_TRUE(ready) << game.log;
    EXPECT_TRUE(game.Do({{"cmd", "call"}, {"op", "Play"}, {"case", 0}, {"section", 0}}).value("ok", false));
    game.Do({{"cmd", "advance"}, {"seconds", 5}});
    // Close the question and its picture, so the section itself is on screen.
    for (const char* dialog : {"QuestionDialog", "QuestionImageDialog"}) {
      EXPECT_TRUE(game.Do({{"cmd", "tap"}, {"path", std::string("Canvas/Dialogs/") + dialog + "/btn_close"}})
                      .value("hit", false))
          << dialog;
      game.Do({{"cmd", "advance"}, {"seconds", 1}});
    }
    auto shot = game.Do({{"cmd", "screenshot"}, {"path", dir.file("section.png")}});
    EXPECT_TRUE(shot.value("ok", false)) << shot.dump();
    auto state = game.State();
    EXPECT_EQ(state.value("layer", ""), "PlayLayer") << state.dump();
    EXPECT_NE(game.log.find(std::string("picture refused: illust/stage/case01_before (") + c.reason),
              std::string::npos)
        << game.log;
    process.WriteLine(R"({"cmd":"quit"})");
    EXPECT_EQ(process.Wait(10000), 0) << "the game did not end normally";
  }
}

}  // namespace

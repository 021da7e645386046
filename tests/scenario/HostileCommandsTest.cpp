/*
 * Sends the automation driver commands it has to refuse and checks the answers and what they left
 * behind. One test asks for screenshots at good and bad paths, then reads the folder back to see
 * which files were written. The other runs a script of bad lines through the driver, matches
 * answers to lines by position, and ends with a valid state command whose answer is compared with
 * the state taken before. Both load a minimal document from a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/core/BoundedJson.h"
#include "tests/support/GameHarness.h"

namespace {

// The brackets are balanced, so depth is the only thing wrong with the line. The enclosing object
// adds a level: with a limit of 64, Nested(64) is 65 deep, one too many.
std::string Nested(int depth) { return "{\"cmd\":\"state\",\"x\":" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

// A screenshot is written only to a regular file or a new one, through a temporary file
// and a rename: anything else is refused at once, and nothing it names is touched.
TEST(HostileCommands, AScreenshotGoesOnlyToARegularOrANewFile) {
  TempDir content, out;
  std::ofstream(content.file("stages.json")) << GameHarness::MinimalDocument();
  GameHarness game("file://" + content.file("stages.json"), "", 450, 800);
  game.Advance(0.5);
  std::ofstream(out.file("target")) << "keep";
  std::ofstream(out.file("old.png")) << "an old screenshot";
  // A pipe with no reader blocks whoever opens it for writing, so a screenshot that opened it
  // first and checked later would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(out.file("fifo").c_str(), 0644), 0);
  ASSERT_EQ(::symlink(out.file("target").c_str(), out.file("link").c_str()), 0);
  std::filesystem::create_directory(out.file("folder"));
  // The path with the zero byte would end at "cut" if it were passed on as a C string, and a file
  // of that name would then show up in the listing below.
  struct Case {
    std::string path;
    bool ok;
  } cases[] = {
      {out.file("new.png"), true},
      {out.file("old.png"), true},
      {out.file("fifo"), false},
      {out.file("link"), false},
      {out.file("folder"), false},
      {"/dev/full", false},
      {out.file("cut") + std::string(1, '\0') + ".png", false},
      {"", false},
      {out.file("no-such-folder/shot.png"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto answer = game.Do({{"cmd", "screenshot"}, {"path", c.path}});
    EXPECT_EQ(answer["ok"], c.ok) << answer.dump();
  }
  // Starts from four spaces, so a missing or empty file gives a value that matches none of the
  // expected ones.
  auto header = [&](const std::string& name) {
    std::ifstream in(out.file(name), std::ios::binary);
    std::string h(4, ' ');
    in.read(h.data(), 4);
    return h;
  };
  EXPECT_EQ(header("new.png"), "\x89PNG");
  EXPECT_EQ(header("old.png"), "\x89PNG");
  EXPECT_EQ(header("target"), "keep") << "written through the link";
  std::vector<std::string> left;
  for (auto& e : std::filesystem::directory_iterator(out.path())) left.push_back(e.path().filename().string());
  // Directory order is unspecified, so the names are sorted before the comparison.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"fifo", "folder", "link", "new.png", "old.png", "target"}))
      << "a temporary file was left, or the cut path was written";
}

// Numbers from outside are checked before they are converted, surfaces and lines are
// bounded: each line answers an error, changes nothing, and the run goes on.
TEST(HostileCommands, OutOfRangeNumbersHugeSurfacesAndOverlongLinesGetAnErrorAnswer) {
  TempDir content;
  std::ofstream(content.file("stages.json")) << GameHarness::MinimalDocument();
  GameHarness game("file://" + content.file("stages.json"), "", 450, 800);
  game.Advance(1.1);
  auto before = game.State();
  ASSERT_TRUE(before["LoadDone"]);

  // The error is a part of the expected message, not all of it. Several values sit just where a
  // plain conversion goes wrong: 4294967296 is 2 to the power 32 and would wrap to 0, 2147483648
  // is one more than a 32-bit int holds, and -3.5e38 lies beyond the range of a float. 2147483647
  // does fit an int, so as a case it passes the number check and fails only at the lookup.
  struct Case {
    std::string line, error;
  } cases[] = {
      {R"({"cmd":"advance","frames":1e300})", "\"frames\" must be a whole number from 0 to 216000"},
      {R"({"cmd":"advance","frames":18446744073709551615})", "\"frames\" must be a whole number"},
      {R"({"cmd":"advance","frames":-9223372036854775808})", "\"frames\" must be a whole number"},
      {R"({"cmd":"advance","frames":2.5})", "\"frames\" must be a whole number"},
      {R"({"cmd":"advance","seconds":-1e-300})", "\"seconds\" must be a number from 0 to 3600"},
      {R"({"cmd":"settle","timeout":1e300})", "\"timeout\" must be a number from 0 to 3600"},
      {R"({"cmd":"call","op":"LevelCompleted","level":2147483647})", "\"level\" must be a whole number from 0 to 0"},
      {R"({"cmd":"call","op":"LevelCompleted","level":-1})", "\"level\" must be a whole number from 0 to 0"},
      {R"({"cmd":"call","op":"LevelCompleted"})", "missing member \"level\""},
      {R"({"cmd":"call","op":"Play","case":1e300})", "\"case\" must be a whole number"},
      {R"({"cmd":"call","op":"Play","case":4294967296})", "\"case\" must be a whole number"},
      {R"({"cmd":"call","op":"Play","case":0,"section":"1"})", "\"section\" must be a number"},
      {R"({"cmd":"call","op":"Play","case":2147483647})", "no such case or section"},
      {R"({"cmd":"preview_section","case":0,"section":1e19})", "\"section\" must be a whole number"},
      {R"({"cmd":"resize","width":100000,"height":100000})", "\"width\" must be a whole number from 120 to 4096"},
      {R"({"cmd":"resize","width":450,"height":0})", "\"height\" must be a whole number from 120 to 4096"},
      {R"({"cmd":"tap_at","x":1e300,"y":0})", "\"x\" must be a number from -100000 to 100000"},
      {R"({"cmd":"press","x":0,"y":-3.5e38})", "\"y\" must be a number"},
      {R"({"cmd":"ads","format":"banner","latency":1e300})", "\"latency\" must be a number from 0 to 3600"},
      {R"({"cmd":"ad_call","op":"ShowRewardedAd","rewardStatus":3e9})", "\"rewardStatus\" must be a whole number"},
      {R"({"cmd":"ad_call","op":"ShowRectangle","slot":6})", "\"slot\" must be a whole number from 0 to 5"},
      {R"({"cmd":"share_fail","times":1e300})", "\"times\" must be a whole number from 0 to 1000000"},
      {R"({"cmd":"attribution","level":2147483648})", "\"level\" must be a whole number from 0 to 2147483647"},
      {Nested(BoundedJson::MAX_DEPTH), "nested deeper than 64"},
      {R"({"cmd":"state","pad":")" + std::string(70000, 'x') + "\"}", "command line longer than 65536 bytes"},
  };
  std::string script;
  for (const Case& c : cases) script += c.line + "\n";
  script += "{\"cmd\":\"state\"}\n";
  std::istringstream in(script);
  std::ostringstream out;
  game.driver().Run(in, out);

  std::istringstream answers(out.str());
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(answers, line);) lines.push_back(nlohmann::json::parse(line));
  // One answer per line, also for the overlong one, which must not be split into several commands.
  // The loop below indexes by position, so a wrong count has to stop the test here.
  ASSERT_EQ(lines.size(), std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_FALSE(lines[i]["ok"]) << cases[i].line.substr(0, 80);
    EXPECT_NE(lines[i].value("error", "").find(cases[i].error), std::string::npos)
        << cases[i].line.substr(0, 80) << " answered " << lines[i].dump().substr(0, 200);
  }
  const auto& after = lines.back();
  EXPECT_TRUE(after["ok"]);
  // An equal frame number shows that no refused advance or settle moved the game on.
  EXPECT_EQ(after["frame"], before["frame"]);
  EXPECT_EQ(after["game"], before["game"]);
  EXPECT_EQ(after["progress"], before["progress"]);
  EXPECT_EQ(game.ui().width(), 450);
  EXPECT_EQ(game.ui().height(), 800);
}

}  // namespace

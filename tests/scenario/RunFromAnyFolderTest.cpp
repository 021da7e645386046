#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/tools/ChildProcess.h"

// The programs as a player or a case writer starts them: from a folder that is not the
// repository, with no option naming their resources or their content. They find both
// next to themselves.
namespace {

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The log once every expected text is in it, or as it stands after the time limit.
std::string WaitForLog(const std::string& file, const std::vector<std::string>& expected) {
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::string log;
  while (std::chrono::steady_clock::now() < giveUp) {
    log = ReadAll(file);
    bool all = true;
    for (const std::string& e : expected) all = all && log.find(e) != std::string::npos;
    if (all) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return log;
}

TEST(RunFromAnyFolder, GamePlaysTheBundledCasesAndReachesTheTitleScreen) {
  TempDir here;
  ChildProcess game({ZK_BINARY_DIR "/zuiketsu", "--headless", "--data-dir", here.file("data")}, here.file("game.log"),
                    ChildProcess::kInheritStdin, here.path());
  ASSERT_TRUE(game.started());
  const std::vector<std::string> expected = {
      "Built-in resources: " ZK_BINARY_DIR "/assets",
      "using the bundled sample document file://" ZK_BINARY_DIR "/content/stages.json",
      "S3 Download Success",
      "### LayerManager: showing TopLayer",
      "### GameManager: ready",
  };
  std::string log = WaitForLog(here.file("game.log"), expected);
  for (const std::string& e : expected) EXPECT_NE(log.find(e), std::string::npos) << e << "\n" << log;
  for (const char* fault : {"missing from the built-in resources", "not found"})
    EXPECT_EQ(log.find(fault), std::string::npos) << fault << "\n" << log;
  EXPECT_EQ(game.Stop(SIGTERM), 0);
}

TEST(RunFromAnyFolder, ContentLintChecksAgainstTheGamesOwnAssets) {
  TempDir here;
  ChildProcess lint({ZK_BINARY_DIR "/tools/content-lint/content-lint", ZK_SOURCE_DIR "/content/stages.json"},
                    here.file("lint.err"), ChildProcess::kInheritStdin, here.path());
  std::string out, line;
  while (!(line = lint.ReadLine()).empty()) out += line + "\n";
  EXPECT_EQ(lint.Wait(), 0) << out;
  EXPECT_NE(out.find("content-lint: 0 error(s)"), std::string::npos) << out;
}

}  // namespace

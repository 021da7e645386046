/*
 * Checks how a bundled folder is found from the program's own folder and how a path becomes a file
 * URL. Candidates lists the places in order of preference, and Find takes the first that really is
 * a folder, or else the bare name. The layouts are built on disk in a TempDir, and the last test
 * fetches a file by its URL to prove that escaping and unescaping agree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/platform/ProgramFolders.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// One layout on disk with the place Find should choose. `besideProgram` and `besideIsFile` claim
// the same path, so a case sets at most one of them.
struct FindCase {
  const char* name;
  bool besideProgram;  // a folder "assets" next to the program
  bool inShare;        // a folder "assets" in the share folder
  bool besideIsFile;   // "assets" next to the program is a file, not a folder
  const char* expected;  // "beside", "share" or "bare"
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class ProgramFoldersFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(ProgramFoldersFind, PrefersTheProgramsFolderThenTheShareFolderThenTheBareName) {
  const FindCase& c = GetParam();
  TempDir root;
  std::string bin = root.file("bin");
  fs::create_directories(bin);
  // Both candidates are listed although neither exists yet, so the list does not depend on the
  // disk and can be used to build the layout.
  std::vector<std::string> candidates = ProgramFolders::Candidates("assets", bin);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0], bin + "/assets");
  if (c.besideProgram) fs::create_directories(candidates[0]);
  if (c.besideIsFile) std::ofstream(candidates[0]) << "not a folder";
  if (c.inShare) fs::create_directories(candidates[1]);

  // The share path is taken from the list instead of being spelled out, so this test holds
  // wherever the share folder lies under the prefix.
  std::string expected = std::string(c.expected) == "beside"  ? candidates[0]
                         : std::string(c.expected) == "share" ? candidates[1]
                                                               : "assets";
  EXPECT_EQ(ProgramFolders::Find("assets", bin), expected);
}

// FileInTheWayIsSkipped puts a plain file at the first candidate: existing is not enough, it must
// be a folder. The names become part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ProgramFoldersFind,
    ::testing::Values(FindCase{"BuildTree", true, false, false, "beside"},
                      FindCase{"BuildTreeWinsOverAnInstall", true, true, false, "beside"},
                      FindCase{"Installed", false, true, false, "share"},
                      FindCase{"FileInTheWayIsSkipped", false, true, true, "share"},
                      FindCase{"NowhereFallsBackToTheWorkingFolder", false, false, false, "bare"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramFolders, ShareFolderIsUnderTheInstallPrefixBesideBin) {
  std::vector<std::string> candidates = ProgramFolders::Candidates("content", "/opt/zk/bin");
  ASSERT_EQ(candidates.size(), 2u);
  // rfind with position 0 tests for a prefix. "/opt/zk/bin/../share" would pass it too, so the
  // next check demands a path with ".." already resolved.
  EXPECT_EQ(candidates[1].rfind("/opt/zk/", 0), 0u) << candidates[1];
  EXPECT_EQ(candidates[1].find(".."), std::string::npos) << candidates[1];
  EXPECT_TRUE(ProgramFolders::Candidates("content", "").empty());
}

TEST(ProgramFolders, ProgramDirIsTheFolderOfTheRunningExecutable) {
  std::string dir = ProgramFolders::ProgramDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_NE(dir.back(), '/');
  // Compares the folders themselves, not their spelling, so a build path through a symbolic link
  // still matches.
  EXPECT_TRUE(fs::equivalent(dir, ZK_BINARY_DIR));
}

TEST(ProgramFolders, FileUrlsAreAbsoluteAndEscaped) {
  // Escaping works on UTF-8 bytes, so 事 becomes %E4%BA%8B. In the third case "/x/.." is resolved
  // first, then %, # and ? become %25, %23 and %3F. A relative path is taken from the current
  // folder, whose own name may need escaping, so FileUrl builds that part of the expected value.
  struct {
    std::string path, url;
  } cases[] = {
      {"/usr/share/zuiketsu/content/stages.json", "file:///usr/share/zuiketsu/content/stages.json"},
      {"/home/a b/事件/stages.json", "file:///home/a%20b/%E4%BA%8B%E4%BB%B6/stages.json"},
      {"/x/../y/%#?.json", "file:///y/%25%23%3F.json"},
      {"content/stages.json", ProgramFolders::FileUrl(fs::current_path().string()) + "/content/stages.json"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramFolders::FileUrl(c.path), c.url) << c.path;
}

// The game fetches the bundled document through the HTTP client: the escaped URL must
// name the same file there, spaces and Japanese included.
TEST(ProgramFolders, FileUrlReadsBackThroughTheHttpClient) {
  TempDir dir;
  std::string folder = dir.file("同梱 の事件");
  fs::create_directories(folder);
  std::ofstream(folder + "/stages.json") << R"({"status":{}})";
  HttpClient client;
  auto request = client.Get(ProgramFolders::FileUrl(folder + "/stages.json"));
  PollUntilDone(client, *request);
  ASSERT_TRUE(request->isDone());
  EXPECT_FALSE(request->failed()) << request->error();
  EXPECT_EQ(request->body(), R"({"status":{}})");
}

}  // namespace

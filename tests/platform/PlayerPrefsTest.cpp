/*
 * Checks that integer preferences are kept in memory until they are written to a JSON file, and
 * what is read back from that file. TempDataDir goes first in each test because it redirects the
 * data directory and unloads earlier values, so the first access afterwards starts from that
 * directory. A test then sets values, lets them be written, and either unloads and reads them
 * again or compares the file's exact text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsSaver.h"
#include "engine/scene/Scene.h"
#include "tests/platform/FaultyFileOps.h"
#include "tests/platform/TempDataDir.h"

namespace {

TEST(PlayerPrefs, ValuesSurviveARunOnlyOnceSaved) {
  TempDataDir dir;
  EXPECT_EQ(PlayerPrefs::GetInt("CPE_CLEAR_3"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("CPE_CLEAR_3", -1), -1);
  PlayerPrefs::SetInt("CPE_CLEAR_3", 1);
  PlayerPrefs::SetInt("gone", 5);
  PlayerPrefs::DeleteKey("gone");
  EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath()));

  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Unload();  // a new run

  EXPECT_EQ(PlayerPrefs::GetInt("CPE_CLEAR_3"), 1);
  EXPECT_TRUE(PlayerPrefs::HasKey("CPE_CLEAR_3"));
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(TempDataDir::Read(PlayerPrefs::FilePath()), R"({"CPE_CLEAR_3":1})");
}

TEST(PlayerPrefs, AnotherDataDirectoryHasItsOwnValuesAndThePendingOnesGoToTheirOwnFile) {
  // Two runs in one process, as the tests make them, each on its own data directory.
  TempDataDir first;
  PlayerPrefs::SetInt("ANSWER_COUNT_2_3", 6);
  const std::string firstFile = PlayerPrefs::FilePath();
  TempDir other;
  // Only the override changes here, with no Unload, so PlayerPrefs itself has to notice the new
  // directory. The pending 6 must still reach the first file, whose path was taken earlier because
  // FilePath follows the override.
  DataDirectory::SetOverride(other.path());
  EXPECT_EQ(PlayerPrefs::GetInt("ANSWER_COUNT_2_3"), 0) << "a value of the other directory carried over";
  PlayerPrefs::SetInt("k", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(TempDataDir::Read(other.file("prefs.json")), R"({"k":1})");
  EXPECT_EQ(TempDataDir::Read(firstFile), R"({"ANSWER_COUNT_2_3":6})");
}

TEST(PlayerPrefs, GoingToTheBackgroundWritesThem) {
  TempDataDir dir;
  Scene scene;
  scene.CreateObject("Prefs")->AddComponent<PlayerPrefsSaver>();
  scene.Frame(1.0f / 60);
  PlayerPrefs::SetInt("k", 2);
  // No Save is called here: the saver must write during the frame that follows the request, before
  // Unload drops the values.
  scene.RequestPause(true);
  scene.Frame(1.0f / 60);
  PlayerPrefs::Unload();
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 2);
}

TEST(PlayerPrefs, ADamagedFileKeepsWhatIsReadable) {
  struct Case {
    std::string file;
    int k;  // value read for "k" (default -1)
  };
  const Case cases[] = {
      {"not json", -1},
      {"[1]", -1},
      {R"({"k":4,"s":"x","f":1.5,"big":99999999999})", 4},
      {"\xEF\xBB\xBF{\"k\":6}", 6},
      // The bounded reader's rules: a NUL byte does not end the text, nesting is limited.
      {std::string("{\"k\":4}\0{\"k\":5}", 15), -1},
      {"{\"k\":4,\"d\":" + std::string(100, '[') + std::string(100, ']') + "}", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.substr(0, 40));
    TempDataDir dir;
    // Written before the first GetInt, which loads it. The NUL case passes its length, 7 + 1 + 7 =
    // 15, as the constructor would otherwise stop at the NUL and leave a valid document.
    TempDataDir::Write(PlayerPrefs::FilePath(), c.file);
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), c.k);
    EXPECT_FALSE(PlayerPrefs::HasKey("big"));
  }
}

TEST(PlayerPrefs, AFailedWriteKeepsTheOldFileAndTheValuesPending) {
  TempDataDir dir;
  PlayerPrefs::SetInt("k", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("k", 2);
  FaultyFileOps disk;
  disk.failCall = FaultyFileOps::kWrite;
  disk.failAt = 1;
  SafeFile::SetFileOps(&disk);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(dir.Logged({"error", "Preferences not written", "No space left on device"}));
  EXPECT_EQ(TempDataDir::Read(PlayerPrefs::FilePath()), R"({"k":1})");

  SafeFile::SetFileOps(nullptr);
  // Nothing is set since the failed Save, so 2 reaches the file only if it stayed pending.
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(TempDataDir::Read(PlayerPrefs::FilePath()), R"({"k":2})");
}

}  // namespace

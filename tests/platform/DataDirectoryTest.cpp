/*
 * Checks where the data directory lies for an explicit override, for the platform default and for
 * a place that cannot exist, and that the folder is there once its path has been asked for. The
 * override is static state, so each test builds a TempDataDir first, whose destructor resets it
 * for the next one.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/DataDirectory.h"
#include "tests/platform/TempDataDir.h"

namespace {

TEST(DataDirectory, OverrideLosesTrailingSeparatorsAndIsCreated) {
  TempDataDir dir;
  DataDirectory::SetOverride(dir.path + "/a/b//");
  EXPECT_EQ(DataDirectory::Path(), dir.path + "/a/b");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path + "/a/b"));
}

TEST(DataDirectory, PlatformFolderIsTheUserDataFolderOfTheApp) {
  TempDataDir dir;
  // An empty override selects the platform folder, undoing the one TempDataDir set in its
  // constructor.
  DataDirectory::SetOverride("");
  std::string old = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
  setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
  // Read while XDG_DATA_HOME still points at the temporary folder; the checks wait until the
  // variable is restored.
  std::string path = DataDirectory::Path();
  if (old.empty()) unsetenv("XDG_DATA_HOME");
  else setenv("XDG_DATA_HOME", old.c_str(), 1);

  EXPECT_EQ(path, dir.path + "/Zuiketsu/Zuiketsu");
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(DataDirectory, AFolderThatCannotBeCreatedIsLoggedNotFatal) {
  TempDataDir dir;
  TempDataDir::Write(dir.File("plain"), "x");
  // "plain" is a regular file, so no folder can be made under it, whatever rights the user has.
  DataDirectory::SetOverride(dir.File("plain/data"));
  EXPECT_EQ(DataDirectory::Path(), dir.File("plain/data"));
  EXPECT_TRUE(dir.Logged({"error", "Cannot create the data directory"}));
}

}  // namespace

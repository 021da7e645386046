/*
 * Breaks the atomic write at its successive steps and checks what is left on disk, then tries
 * short writes, an impossible folder and the limits of ReadAll. FaultyFileOps stands in for the
 * real file calls through SetFileOps, and TempDataDir's destructor puts the real ones back. The
 * rename is the turning point: a failure before it keeps the old text and reports an error, a
 * failure after it keeps the new text and reports a warning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/SafeFile.h"
#include "tests/platform/FaultyFileOps.h"
#include "tests/platform/TempDataDir.h"

namespace {

// `nth` counts calls of one kind from 1, so kOpen with 2 is the opening of the folder, not of the
// temporary file.
struct StepCase {
  const char* name;
  FaultyFileOps::Call call;
  int nth;
  bool replaced;  // whether the new text is in place afterwards
};

// Calls of one write, in order: open temp (open 1), write, flush file (fsync 1), close 1,
// rename, open folder (open 2), flush folder (fsync 2), close 2.
const StepCase kSteps[] = {
    {"create temp", FaultyFileOps::kOpen, 1, false},  {"write", FaultyFileOps::kWrite, 1, false},
    {"flush file", FaultyFileOps::kFsync, 1, false},  {"close file", FaultyFileOps::kClose, 1, false},
    {"rename", FaultyFileOps::kRename, 1, false},     {"open folder", FaultyFileOps::kOpen, 2, true},
    {"flush folder", FaultyFileOps::kFsync, 2, true},
};

TEST(SafeFile, AFailureBeforeTheRenameLeavesTheOldFileAndNoTemporary) {
  for (const StepCase& step : kSteps) {
    SCOPED_TRACE(step.name);
    TempDataDir dir;
    const std::string file = dir.File("data.json");
    TempDataDir::Write(file, "old");
    // A new object for each step starts its counters at zero. The old text above was written
    // through a stream, so it used up none of the counted calls.
    FaultyFileOps ops;
    ops.failCall = step.call;
    ops.failAt = step.nth;
    SafeFile::SetFileOps(&ops);

    SafeFile::Result r = SafeFile::WriteAtomically(file, "new text");

    // `ok` tells whether the new text is in place, not whether every call succeeded: a failed
    // folder flush still gives true.
    EXPECT_EQ(r.ok, step.replaced);
    EXPECT_EQ(TempDataDir::Read(file), step.replaced ? "new text" : "old");
    EXPECT_FALSE(std::filesystem::exists(file + SafeFile::kTempSuffix));
    if (step.replaced) {
      EXPECT_NE(r.warning.find("folder"), std::string::npos) << r.warning;
    } else {
      EXPECT_NE(r.error.find("No space left on device"), std::string::npos) << r.error;
    }
  }
}

TEST(SafeFile, ShortAndInterruptedWritesStillWriteEveryByte) {
  TempDataDir dir;
  FaultyFileOps ops;
  // The 1003 bytes go out in pieces of at most 7: 143 full ones make 1001 and a last one carries
  // 2. The two interrupted attempts before them write nothing and must be repeated.
  ops.maxWrite = 7;
  ops.interruptFirstWrite = 2;
  SafeFile::SetFileOps(&ops);
  std::string text(1000, 'x');
  // A distinct ending shows up a lost or misplaced tail, which a run of equal letters could hide.
  text += "end";
  const std::string file = dir.File("data.json");
  ASSERT_TRUE(SafeFile::WriteAtomically(file, text).ok);
  EXPECT_EQ(TempDataDir::Read(file), text);
}

TEST(SafeFile, AFolderThatCannotExistFailsWithoutCreatingAnything) {
  // Root ignores permission bits, so the folder is made impossible instead: it would
  // have to live under a regular file.
  TempDataDir dir;
  TempDataDir::Write(dir.File("plain"), "x");
  SafeFile::Result r = SafeFile::WriteAtomically(dir.File("plain/sub/data.json"), "new");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("Not a directory"), std::string::npos) << r.error;
  EXPECT_EQ(TempDataDir::Read(dir.File("plain")), "x");
}

TEST(SafeFile, ReadAllRefusesFilesOverTheLimitAndFolders) {
  TempDataDir dir;
  TempDataDir::Write(dir.File("big"), std::string(100, 'a'));
  std::string out, error;
  // The limit is inclusive: the 100-byte file is refused at 99 and read at 100.
  EXPECT_FALSE(SafeFile::ReadAll(dir.File("big"), out, &error, 99));
  EXPECT_TRUE(SafeFile::ReadAll(dir.File("big"), out, &error, 100));
  EXPECT_EQ(out.size(), 100u);
  // POSIX lets a folder be opened for reading, so this refusal is a different case from the file
  // that does not exist.
  EXPECT_FALSE(SafeFile::ReadAll(dir.path, out, &error));
  EXPECT_FALSE(SafeFile::ReadAll(dir.File("missing"), out, &error));
}

}  // namespace

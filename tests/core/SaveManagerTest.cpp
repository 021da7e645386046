/*
 * Drives the save store through whole sessions in a temporary data directory. Files are planted,
 * Boot starts the scene, LoadSave hands out entries from the parsed file, and Background makes the
 * store gather the registered objects' entries and write the main file, then the backup. Results
 * are judged by the bytes on disk and by log lines. Files meant for the first read are planted
 * before Boot, because a successful parse is kept and later loads reuse it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/SaveNode.h"
#include "tests/core/SaveStoreFixture.h"
#include "tests/platform/FaultyFileOps.h"

namespace {

// Gives a TEST_F one run per test. The table tests use plain TEST and build a SaveStoreRun inside
// the loop instead, so each case starts with its own directory, store and log.
struct SaveManagerTest : ::testing::Test, SaveStoreRun {};

TEST_F(SaveManagerTest, FirstRunLoadsNothingAndTheFirstBackgroundWritesBothFilesCompactly) {
  Boot();
  EXPECT_TRUE(dir.Logged({"Save file path: " + MainFile()}));
  EXPECT_TRUE(dir.Logged({"Save Backup file path: " + BackupFile()}));
  EXPECT_EQ(store->LoadSave(sound), nullptr);
  EXPECT_EQ(store->LoadSave(&game), nullptr);
  EXPECT_TRUE(sound->IsMusicOn());
  EXPECT_TRUE(sound->IsSoundEffectsOn());
  // Neither booting nor a load that finds nothing may create the file; it first appears with the
  // background write below.
  EXPECT_FALSE(std::filesystem::exists(MainFile()));

  Background();

  EXPECT_EQ(TempDataDir::Read(MainFile()), kFreshTwoCaseSave);
  EXPECT_EQ(TempDataDir::Read(BackupFile()), kFreshTwoCaseSave);
}

TEST_F(SaveManagerTest, TeardownWritesTheFile) {
  Boot();
  // No trip to the background happens here, so the file can only come from the teardown itself.
  scene->Teardown();
  EXPECT_EQ(TempDataDir::Read(MainFile()), kFreshTwoCaseSave);
}

TEST_F(SaveManagerTest, AFileWithoutTheGameEntryStillGivesTheSoundEntry) {
  // Hand-written: byte-order mark, white space, members in another order.
  TempDataDir::Write(MainFile(), "\xEF\xBB\xBF{ \"other\": 1,\n \"sound_manager\": "
                                 "{ \"is_sound_effects_on\": true, \"is_music_on\": false } }\n");
  Boot();
  EXPECT_FALSE(sound->IsMusicOn());
  EXPECT_TRUE(sound->IsSoundEffectsOn());
  EXPECT_EQ(store->LoadSave("game_manager"), nullptr);
  EXPECT_EQ(store->LoadSave("other"), nullptr);  // not an object: no entry
}

// The file goes from 1 to 2 on disk while the store still answers 1: entries come from the parse
// made before the write, not from the file as it is now.
TEST_F(SaveManagerTest, LaterLoadsReturnTheFirstParseEvenAfterAWrite) {
  WriteBoth(R"({"game_manager":{"hint_count":1}})");
  Boot();
  game.entry = SaveDictionary{{"hint_count", 2}};
  Background();
  EXPECT_EQ(TempDataDir::Read(MainFile()).find(R"("game_manager":{"hint_count":2})") != std::string::npos, true);
  const nlohmann::json* entry = store->LoadSave(&game);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(SaveNode::GetInt(*entry, "hint_count"), 1);
}

// Only a successful read is remembered. The first load finds no file and returns null, yet the
// same store picks up the 3 once a file exists.
TEST_F(SaveManagerTest, WithoutAFileEveryLoadTriesAgain) {
  Boot();
  EXPECT_EQ(store->LoadSave(&game), nullptr);
  TempDataDir::Write(MainFile(), R"({"game_manager":{"hint_count":3}})");
  const nlohmann::json* entry = store->LoadSave(&game);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(SaveNode::GetInt(*entry, "hint_count"), 3);
}

TEST(SaveManagerCases, AnUnusableMainFileIsReplacedByTheBackupAndTheLogSaysSo) {
  const std::string backup = R"({"game_manager":{"hint_count":5}})";
  struct Case {
    const char* name;
    std::string main;  // "" = no main file
  };
  // The " " stands for an empty file because "" already means that none is planted. The 100000
  // balanced brackets are well-formed JSON, so that text must be refused without exhausting the
  // stack. In the last case the three brackets inside the quotes are plain text, while the 5000
  // after the comma are real nesting.
  const Case cases[] = {
      {"missing", ""},
      {"cut short", R"({"game_manager":{"hint_co)"},
      {"not an object", "[1,2]"},
      {"empty", " "},
      {"invalid UTF-8", "{\"game_manager\":{\"a\":\"\xff\"}}"},
      {"nested too deep", std::string(100000, '[') + std::string(100000, ']')},
      {"deep object in string-looking text", "{\"a\":\"[[[\"," + std::string(5000, '[')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveStoreRun run;
    if (!c.main.empty()) TempDataDir::Write(run.MainFile(), c.main);
    TempDataDir::Write(run.BackupFile(), backup);
    run.Boot();
    const nlohmann::json* entry = run.store->LoadSave(&run.game);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(SaveNode::GetInt(*entry, "hint_count"), 5);
    EXPECT_TRUE(run.dir.Logged({"warning", "read the backup " + run.BackupFile()}));
  }
}

TEST_F(SaveManagerTest, NeitherFileUsableMeansNoEntriesAndAnErrorLine) {
  TempDataDir::Write(MainFile(), "{");
  Boot();
  EXPECT_EQ(store->LoadSave(&game), nullptr);
  EXPECT_TRUE(sound->IsMusicOn());
  // One line carries both reasons: "not usable JSON" for the main file's lone brace and "no file"
  // for the absent backup.
  EXPECT_TRUE(dir.Logged({"error", "Save file not read", "not usable JSON", "no file"}));
}

TEST(SaveManagerCases, ARepeatedSaveIdOrANullValueWritesNoFile) {
  struct Case {
    const char* name;
    const char* logged;
    // Runs between Boot and Background, so the store starts up normally and only the write meets
    // the bad state. Boot has already registered the game, which is why one more Register makes a
    // duplicate.
    void (*spoil)(SaveStoreRun&);
  };
  const Case cases[] = {
      {"same id twice", "share the save id \"game_manager\"",
       [](SaveStoreRun& f) { f.store->Register(&f.game); }},
      {"null value", "a null value cannot be written (at game_manager.class)",
       [](SaveStoreRun& f) { f.game.entry.Set("class", nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveStoreRun run;
    run.WriteBoth("old");
    run.Boot();
    c.spoil(run);
    run.Background();
    // The whole save is refused before either file is touched; the sound entry, which is fine by
    // itself, is not written alone.
    EXPECT_EQ(TempDataDir::Read(run.MainFile()), "old");
    EXPECT_EQ(TempDataDir::Read(run.BackupFile()), "old");
    EXPECT_TRUE(run.dir.Logged({"error", c.logged}));
  }
}

// What the reader would refuse is never written: the previous files stay as they were.
TEST_F(SaveManagerTest, ASaveLargerThanTheReaderAcceptsIsNotWritten) {
  WriteBoth("old");
  Boot();
  // The string alone fills the limit, so the quotes, keys and braces around it push the file over.
  game.entry = SaveDictionary{{"hint", std::string(SaveManager::kMaxFileBytes, '0')}};
  Background();
  EXPECT_EQ(TempDataDir::Read(MainFile()), "old");
  EXPECT_EQ(TempDataDir::Read(BackupFile()), "old");
  EXPECT_TRUE(dir.Logged({"error", "larger than the", "previous files kept"}));
}

// An object with nothing loaded yet (the game before its content arrived) keeps the entry
// that was read for it, members and all; the others are written as they are now.
TEST(SaveManagerCases, AnObjectNotLoadedYetKeepsItsEntryAsRead) {
  // Has an entry to give, {"fresh": 0}, but reports that it has none to save; "fresh" turning up
  // in a file would mean the store ignored that answer.
  struct Waiting : EntrySaveable {
    using EntrySaveable::EntrySaveable;
    bool HasEntryToSave() const override { return false; }
  };
  struct Case {
    const char* name;
    std::string file;   // both files; "" = none
    std::string after;  // both files after a trip to the background; "" = none written
    const char* logged;
  };
  // In the first case "a" comes out before "b" because nlohmann::json keeps object members sorted
  // by key. In the last, the fraction stops the entire write: the file stays byte for byte the
  // same and gains no sound entry.
  const Case cases[] = {
      {"kept", R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true},"game_manager":{"b":[1,{"x":"y"}],"a":true}})",
       R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":true},"game_manager":{"a":true,"b":[1,{"x":"y"}]}})",
       "its saved entry is kept"},
      {"nothing saved", "", R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":true}})",
       "no saved entry; left out"},
      {"no form for a fraction", R"({"game_manager":{"f":1.5}})", R"({"game_manager":{"f":1.5}})",
       "cannot be written back (no whole-number, boolean, string, list or object value at game_manager.f)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveStoreRun run;
    if (!c.file.empty()) run.WriteBoth(c.file);
    run.Boot();
    Waiting waiting{"game_manager", SaveDictionary{{"fresh", 0}}};
    // Overwriting the last slot, rather than registering, keeps the id game_manager from appearing
    // twice, which would block the write.
    run.store->Saveables().back() = &waiting;  // in the game's place
    // Differs from the false planted in the first case, so the output shows the sound entry taken
    // from the live object and the game entry from the file.
    run.sound->SetSoundTypeOnOff(SoundType::Music, true);
    run.Background();
    EXPECT_EQ(TempDataDir::Read(run.MainFile()), c.after);
    EXPECT_EQ(TempDataDir::Read(run.BackupFile()), c.after);
    EXPECT_TRUE(run.dir.Logged({c.logged}));
  }
}

TEST_F(SaveManagerTest, ADestroyedSaveableIsNoLongerAsked) {
  Boot();
  {
    EntrySaveable passing{"passing", SaveDictionary{{"x", 1}}};
    // The object dies at the end of this block, so the store must have dropped its pointer before
    // Background asks for entries.
    store->Register(&passing);
  }
  Background();
  EXPECT_EQ(TempDataDir::Read(MainFile()), kFreshTwoCaseSave);
}

TEST_F(SaveManagerTest, AnUnwritableDataDirectoryIsLoggedAndHarmless) {
  // A plain file stands where a parent folder is needed, so the data directory cannot be created,
  // whatever permissions the test runs with.
  TempDataDir::Write(dir.File("plain"), "x");
  DataDirectory::SetOverride(dir.File("plain/data"));
  Boot();
  EXPECT_EQ(store->LoadSave(&game), nullptr);
  Background();
  EXPECT_TRUE(dir.Logged({"error", "Save file not written (previous file kept; writing the backup)"}));
}

// A full disk at each call of the two writes. The main file is written first: while it
// fails, both files keep their old content; once it is in place, a failure of the backup
// leaves the old backup. Failures after the rename only warn. Either way the next write,
// with room on the disk again, replaces both.
TEST(SaveManagerCases, AFullDiskAtAnyStepKeepsWholeFilesAndTheNextWriteSucceeds) {
  struct Case {
    const char* step;
    FaultyFileOps::Call call;
    // Counts calls of one kind across both files. Each file takes an open, write, flush, close and
    // rename, then an open, flush and close of the folder. The backup's temp file is therefore the
    // third open, but its write and rename are only the second of their kind.
    int nth;
    bool mainNew, backupNew;
    const char* logged;
    bool sticky = true;  // a full disk stays full; a folder that cannot be flushed does not
  };
  const Case cases[] = {
      {"main: create temp", FaultyFileOps::kOpen, 1, false, false, "Save file not written"},
      {"main: write", FaultyFileOps::kWrite, 1, false, false, "Save file not written"},
      {"main: flush", FaultyFileOps::kFsync, 1, false, false, "Save file not written"},
      {"main: close", FaultyFileOps::kClose, 1, false, false, "Save file not written"},
      {"main: rename", FaultyFileOps::kRename, 1, false, false, "Save file not written"},
      {"main: open folder", FaultyFileOps::kOpen, 2, true, true, "Save file written, but", false},
      {"main: flush folder", FaultyFileOps::kFsync, 2, true, true, "Save file written, but", false},
      {"backup: create temp", FaultyFileOps::kOpen, 3, true, false, "Save backup file not written"},
      {"backup: write", FaultyFileOps::kWrite, 2, true, false, "Save backup file not written"},
      {"backup: flush", FaultyFileOps::kFsync, 3, true, false, "Save backup file not written"},
      {"backup: close", FaultyFileOps::kClose, 3, true, false, "Save backup file not written"},
      {"backup: rename", FaultyFileOps::kRename, 2, true, false, "Save backup file not written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    SaveStoreRun run;
    run.WriteBoth("old");
    run.Boot();
    // Installed after Boot, so the counting starts with the background write.
    FaultyFileOps disk;
    disk.failCall = c.call;
    disk.failAt = c.nth;
    disk.sticky = c.sticky;
    SafeFile::SetFileOps(&disk);
    run.Background();
    EXPECT_EQ(TempDataDir::Read(run.MainFile()), c.mainNew ? kFreshTwoCaseSave : "old");
    EXPECT_EQ(TempDataDir::Read(run.BackupFile()), c.backupNew ? kFreshTwoCaseSave : "old");
    EXPECT_TRUE(run.dir.Logged({c.logged, "No space left on device"}));

    // Brings back the real file operations, both to give the next write room and because disk is
    // about to go out of scope.
    SafeFile::SetFileOps(nullptr);
    run.Background();
    EXPECT_EQ(TempDataDir::Read(run.MainFile()), kFreshTwoCaseSave);
    EXPECT_EQ(TempDataDir::Read(run.BackupFile()), kFreshTwoCaseSave);
  }
}

}  // namespace

// A save file that cannot be read, with no backup to fall back to, is not lost to the next
// write: it is set aside under a name of its own first, and the log names it.
TEST(SaveManagerCases, AnUnreadableFileIsSetAsideBeforeTheNextWrite) {
  struct Case {
    const char* name;
    std::string main;
  };
  // The length 34 covers 33 characters of valid JSON plus the NUL; without it the string would end
  // at the NUL and the file would be readable. The last text is also well-formed, and only its
  // size rules it out.
  const Case cases[] = {
      {"NUL byte", std::string("{\"game_manager\":{\"hint_count\":3}}\0", 34)},
      {"invalid UTF-8", "{\"game_manager\":{\"a\":\"\xff\"}}"},
      {"over the size limit", "{\"a\":\"" + std::string(SaveManager::kMaxFileBytes, 'x') + "\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveStoreRun run;
    TempDataDir::Write(run.MainFile(), c.main);
    run.Boot();
    EXPECT_EQ(run.store->LoadSave(&run.game), nullptr);
    run.Background();
    std::vector<std::string> aside;
    for (const auto& e : std::filesystem::directory_iterator(run.dir.path))
      if (e.path().filename().string().rfind("save.damaged-", 0) == 0) aside.push_back(e.path().string());
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the entire oversized content.
    EXPECT_TRUE(TempDataDir::Read(aside[0]) == c.main);
    EXPECT_TRUE(run.dir.Logged({"warning", run.MainFile(), "set aside as " + aside[0]}));
    EXPECT_NE(TempDataDir::Read(run.MainFile()), c.main);  // the new save is in place
  }
}

TEST(SaveManagerCases, OnlyTheNewestDamagedCopiesAreKept) {
  SaveStoreRun run;
  // Plants two more copies than are kept, and the damaged main file adds another. Three must go,
  // numbers 0 to 2, which leaves number 3 as the oldest. The names sort correctly only while i is
  // a single digit.
  for (size_t i = 0; i < SaveManager::kDamagedKept + 2; ++i)
    TempDataDir::Write(run.dir.File("save.damaged-2026010" + std::to_string(i) + "-000000.json"), "old");
  TempDataDir::Write(run.MainFile(), "{");
  run.Boot();
  run.Background();
  std::vector<std::string> aside;
  for (const auto& e : std::filesystem::directory_iterator(run.dir.path))
    if (e.path().filename().string().rfind("save.damaged-", 0) == 0) aside.push_back(e.path().filename().string());
  std::sort(aside.begin(), aside.end());
  ASSERT_EQ(aside.size(), SaveManager::kDamagedKept);
  EXPECT_EQ(aside[0], "save.damaged-20260103-000000.json");
  // The copy just made has to sort last, so it is the one holding the brace.
  EXPECT_EQ(TempDataDir::Read(run.dir.File(aside.back())), "{");
}

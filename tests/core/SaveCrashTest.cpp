#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/scene/Scene.h"
#include "game/core/SaveManager.h"
#include "game/core/Utilities.h"
#include "tests/platform/TempDataDir.h"

namespace {

// Large enough that a kill often lands in the middle of writing it.
std::string Padding(int64_t n) { return std::string(256 * 1024, static_cast<char>('a' + n % 26)); }

struct Counter : ISaveable {
  int64_t n = 0;
  std::string SaveId() const override { return "game_manager"; }
  SaveDictionary Save() override { return SaveDictionary{{"n", n}, {"pad", Padding(n)}}; }
};

// The child: a scene with the save store, going to the background over and over, each
// time with the next counter value, until it is killed.
[[noreturn]] void WriteUntilKilled(int64_t first) {
  Log::SetEcho(false);
  Scene scene;
  scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
  scene.Frame(1.0f / 60);
  Counter counter;
  counter.n = first;
  SaveManager::Instance()->Register(&counter);
  for (;;) {
    scene.RequestPause(true);
    scene.Frame(1.0f / 60);
    scene.RequestPause(false);
    scene.Frame(1.0f / 60);
    ++counter.n;
  }
}

// The counter held by a file, or -1 when the file is missing, torn or inconsistent.
int64_t CounterIn(const std::string& file) {
  auto root = nlohmann::json::parse(TempDataDir::Read(file), nullptr, false);
  if (root.is_discarded() || !root.contains("game_manager")) return -1;
  const auto& entry = root["game_manager"];
  if (!entry.contains("n") || !entry["n"].is_number_integer()) return -1;
  int64_t n = entry["n"].get<int64_t>();
  return entry.value("pad", std::string()) == Padding(n) ? n : -1;
}

TEST(SaveCrash, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFilesWhole) {
  TempDataDir dir;
  const std::string mainFile = dir.File("save.json"), backupFile = dir.File("save_backup.json");
  // The first version is written here, timed, so that the kills spread over a few whole
  // writes whatever the build's speed (sanitiser builds are many times slower).
  const auto before = std::chrono::steady_clock::now();
  Counter start;
  std::string first = *Utilities::ConvertToJsonString(SaveDictionary{{"game_manager", start.Save()}}, false);
  ASSERT_TRUE(SafeFile::WriteAtomically(mainFile, first).ok);
  ASSERT_TRUE(SafeFile::WriteAtomically(backupFile, first).ok);
  const auto writeMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before).count();

  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delayMicros(0, static_cast<int>(2000 + 4 * writeMicros));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int64_t lastMain = 0, lastBackup = 0;
  int kills = 0, midWrite = 0;
  for (; kills < 200 && std::chrono::steady_clock::now() < deadline; ++kills) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) WriteUntilKilled(lastMain + 1);
    usleep(static_cast<useconds_t>(delayMicros(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";
    if (std::filesystem::exists(mainFile + SafeFile::kTempSuffix) ||
        std::filesystem::exists(backupFile + SafeFile::kTempSuffix))
      ++midWrite;

    int64_t mainN = CounterIn(mainFile), backupN = CounterIn(backupFile);
    ASSERT_GE(mainN, lastMain) << "main file torn or older after kill " << kills;
    ASSERT_GE(backupN, lastBackup) << "backup file torn or older after kill " << kills;
    ASSERT_LE(backupN, mainN) << "the backup is written after the main file";
    lastMain = mainN;
    lastBackup = backupN;
  }
  RecordProperty("kills", kills);
  RecordProperty("killed_mid_write", midWrite);
  EXPECT_GT(lastMain, 0) << "no write ever completed; the test proved nothing";
}

}  // namespace

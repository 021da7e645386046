/*
 * Prepares the process through environment variables, the log switch, the asset roots and the data
 * directory override. Setup must run before DataDir or WriteDataFile, as both use the folder it
 * creates.
 */
#include "fuzz/support/FuzzEnvironment.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAssets.h"
#include "tests/support/TempDir.h"

namespace {
// Removed when the process ends normally (libFuzzer's time budget ends with exit()).
std::unique_ptr<TempDir>& DataFolder() {
  static std::unique_ptr<TempDir> folder;
  return folder;
}
}  // namespace

void FuzzEnvironment::Setup() {
  // The folder doubles as the mark that Setup has already run.
  if (DataFolder()) return;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
    setenv(name, "http://127.0.0.1:9", 1);
  // An inherited exception list could let some hosts bypass the proxy set above.
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  Log::SetEcho(false);
  Resources::SetRoot(SourceFile("assets"));
  TextAssets::SetRoot(SourceFile("assets"));
  DataFolder() = std::make_unique<TempDir>();
  DataDirectory::SetOverride(DataFolder()->path());
}

const std::string& FuzzEnvironment::DataDir() { return DataFolder()->path(); }

std::string FuzzEnvironment::SourceFile(const std::string& relative) {
  return std::string(ZK_SOURCE_DIR) + "/" + relative;
}

void FuzzEnvironment::WriteDataFile(const std::string& name, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are flushed before a
  // harness reads the file.
  std::ofstream(DataDir() + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
}

#pragma once
#include <cstddef>
#include <string>
#include <string_view>

class FileOps;

// Whole-file reads and crash-safe whole-file writes for the player's data (save file,
// preferences). A write goes to a temporary file in the same folder, is flushed to the
// disk and then renamed over the old file, so a crash or power cut at any moment leaves
// either the old or the new file whole, never a mix.
class SafeFile {
 public:
  struct Result {
    bool ok = false;
    std::string error;    // why the write failed; the old file is untouched then
    std::string warning;  // set when the new file is in place but its folder entry may not be durable yet
  };

  static Result WriteAtomically(const std::string& path, std::string_view text);

  // Reads the whole file; false (and the reason) when it is missing, unreadable, not a
  // regular file (a FIFO or a device is refused without blocking) or larger than maxBytes,
  // which guards against a hostile file filling the memory.
  static bool ReadAll(const std::string& path, std::string& out, std::string* error = nullptr,
                      size_t maxBytes = kMaxReadBytes);
  static bool Exists(const std::string& path);

  // Replaces the system calls of every later write (null restores them); for tests.
  static void SetFileOps(FileOps* ops);

  static constexpr size_t kMaxReadBytes = 16 * 1024 * 1024;
  static constexpr const char* kTempSuffix = ".tmp";
};

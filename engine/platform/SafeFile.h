#pragma once
#include <cstddef>
#include <cstdio>
#include <functional>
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

  // Writes a file of the program's own output (a screenshot) in place of `path`: `write`
  // fills a new temporary file beside it, which is then renamed over `path`. Only a path
  // that names a regular file, or nothing yet, is written: a symbolic link, a FIFO (which
  // would block the writer for good), a device, a folder, an empty path or one with a NUL
  // in it is refused with the reason, and nothing is touched.
  static Result ReplaceWith(const std::string& path, const std::function<bool(std::FILE*)>& write);

  // Replaces the system calls of every later write (null restores them); for tests.
  static void SetFileOps(FileOps* ops);

  static constexpr size_t kMaxReadBytes = 16 * 1024 * 1024;
  static constexpr const char* kTempSuffix = ".tmp";
};

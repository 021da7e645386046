#pragma once
#include <cstddef>
#include <string>
#include <sys/types.h>

// The system calls a crash-safe write is made of. SafeFile goes through one of these,
// so a test can replace it with one that fails a chosen call (a full disk, a folder
// that refuses files) and check that nothing already on disk is harmed.
// Every call has the POSIX contract: -1 and errno set on failure.
class FileOps {
 public:
  virtual ~FileOps() = default;

  virtual int Open(const std::string& path, int flags, mode_t mode);
  virtual ssize_t Write(int fd, const char* data, size_t size);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const std::string& from, const std::string& to);
  virtual int Unlink(const std::string& path);

  // The plain system calls.
  static FileOps& System();
};

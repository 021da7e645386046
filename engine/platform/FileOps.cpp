/*
 * Forwards each operation to the matching system or C library call and returns its result as is.
 * Short writes and interrupted calls are not retried here; that is the caller's part.
 */
#include "engine/platform/FileOps.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int FileOps::Open(const std::string& path, int flags, mode_t mode) { return ::open(path.c_str(), flags, mode); }
ssize_t FileOps::Write(int fd, const char* data, size_t size) { return ::write(fd, data, size); }
int FileOps::Fsync(int fd) { return ::fsync(fd); }
int FileOps::Close(int fd) { return ::close(fd); }
int FileOps::Rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()); }
int FileOps::Unlink(const std::string& path) { return ::unlink(path.c_str()); }

FileOps& FileOps::System() {
  static FileOps ops;
  return ops;
}

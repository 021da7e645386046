#pragma once
#include <cerrno>
#include <cstddef>
#include <string>

#include "engine/platform/FileOps.h"

// File calls that fail on request: the nth call of one kind fails with `error` (a full
// disk by default), or every call of it from the nth on while `sticky` is set. Writes
// can be cut short to exercise the partial-write path.
class FaultyFileOps : public FileOps {
 public:
  enum Call { kOpen, kWrite, kFsync, kClose, kRename, kCallCount };

  Call failCall = kOpen;
  int failAt = 0;  // 1-based; 0 = never fail
  bool sticky = false;
  int error = ENOSPC;
  size_t maxWrite = static_cast<size_t>(-1);
  int interruptFirstWrite = 0;  // this many writes report EINTR first
  int calls[kCallCount] = {};

  int Open(const std::string& path, int flags, mode_t mode) override {
    return Hit(kOpen) ? Fail() : FileOps::Open(path, flags, mode);
  }
  ssize_t Write(int fd, const char* data, size_t size) override {
    if (interruptFirstWrite > 0) {
      --interruptFirstWrite;
      errno = EINTR;
      return -1;
    }
    if (Hit(kWrite)) return Fail();
    return FileOps::Write(fd, data, size < maxWrite ? size : maxWrite);
  }
  int Fsync(int fd) override { return Hit(kFsync) ? Fail() : FileOps::Fsync(fd); }
  int Close(int fd) override {
    // A failing close still releases the descriptor, as the system call does.
    if (Hit(kClose)) {
      FileOps::Close(fd);
      return Fail();
    }
    return FileOps::Close(fd);
  }
  int Rename(const std::string& from, const std::string& to) override {
    return Hit(kRename) ? Fail() : FileOps::Rename(from, to);
  }

 private:
  bool Hit(Call c) {
    int n = ++calls[c];
    return failAt > 0 && c == failCall && (n == failAt || (sticky && n > failAt));
  }
  int Fail() {
    errno = error;
    return -1;
  }
};

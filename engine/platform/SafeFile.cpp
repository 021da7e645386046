#include "engine/platform/SafeFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/FileOps.h"

namespace {

FileOps* g_ops = nullptr;

FileOps& Ops() { return g_ops ? *g_ops : FileOps::System(); }

std::string Failure(const char* step, const std::string& path) {
  return std::string(step) + " " + path + ": " + std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes all of `text`, going on after short writes and interrupted calls.
bool WriteAll(int fd, std::string_view text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = Ops().Write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

SafeFile::Result SafeFile::WriteAtomically(const std::string& path, std::string_view text) {
  Result result;
  const std::string temp = path + kTempSuffix;
  FileOps& ops = Ops();

  // Without blocking: should something other than a file sit at the temporary name (a
  // FIFO with no reader), the open fails instead of waiting for good.
  int fd = ops.Open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    result.error = Failure("cannot create", temp);
    return result;
  }
  // Until the rename, only the temporary file has been touched; on any failure it is
  // removed and the file at `path` is exactly as before.
  auto abandon = [&](const std::string& what) {
    result.error = what + ": " + std::strerror(errno);
    if (fd >= 0) ops.Close(fd);
    ops.Unlink(temp);
    return result;
  };
  if (!WriteAll(fd, text)) return abandon("cannot write " + temp);
  // The data must be on the disk before the rename makes it the file: otherwise a power
  // cut could leave the new name pointing at an empty file.
  if (ops.Fsync(fd) != 0) return abandon("cannot flush " + temp);
  int closed = ops.Close(fd);
  fd = -1;
  if (closed != 0) return abandon("cannot close " + temp);
  if (ops.Rename(temp, path) != 0) return abandon("cannot rename " + temp + " to " + path);

  // The rename itself lives in the folder; flushing the folder makes it survive a power
  // cut. The new file is already whole at this point, so a failure here (some file
  // systems refuse to flush folders) is only a warning.
  const std::string folder = FolderOf(path);
  int dir = ops.Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dir < 0) {
    result.warning = Failure("cannot open folder", folder);
  } else {
    if (ops.Fsync(dir) != 0) result.warning = Failure("cannot flush folder", folder);
    ops.Close(dir);
  }
  result.ok = true;
  return result;
}

SafeFile::Result SafeFile::ReplaceWith(const std::string& path, const std::function<bool(std::FILE*)>& write) {
  Result result;
  if (path.empty() || path.find('\0') != std::string::npos) {
    result.error = "refused: the path is empty or has a NUL in it";
    return result;
  }
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      result.error = "refused: " + path + " is not a regular file";
      return result;
    }
  } else if (errno != ENOENT) {
    result.error = Failure("cannot inspect", path);
    return result;
  }
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());  // a new file of its own: never a link or a FIFO
  if (fd < 0) {
    result.error = Failure("cannot create a temporary file beside", path);
    return result;
  }
  ::fchmod(fd, 0644);
  std::FILE* file = ::fdopen(fd, "wb");
  if (!file) {
    result.error = Failure("cannot open", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return result;
  }
  bool written = write(file);
  bool flushed = std::fflush(file) == 0 && ::fsync(fd) == 0;
  bool closed = std::fclose(file) == 0;
  if (!written || !flushed || !closed) {
    result.error = "cannot write " + temp;
    ::unlink(temp.c_str());
    return result;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    result.error = Failure(("cannot rename " + temp + " to").c_str(), path);
    ::unlink(temp.c_str());
    return result;
  }
  result.ok = true;
  return result;
}

bool SafeFile::ReadAll(const std::string& path, std::string& out, std::string* error, size_t maxBytes) {
  out.clear();
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    out.clear();
    return false;
  };
  // Opened without blocking and checked before anything is read: a FIFO in the file's
  // place would otherwise block the open until some writer appears, that is for good.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return fail(Failure("cannot open", path));
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    std::string why = Failure("cannot inspect", path);
    ::close(fd);
    return fail(why);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("not a regular file: " + path);
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    return fail("file larger than " + std::to_string(maxBytes) + " bytes: " + path);
  }
  out.reserve(static_cast<size_t>(st.st_size));
  char buffer[64 * 1024];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = Failure("cannot read", path);
      ::close(fd);
      return fail(why);
    }
    if (n == 0) break;
    // The size seen above may have grown since; the limit holds for what is read.
    if (out.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      return fail("file larger than " + std::to_string(maxBytes) + " bytes: " + path);
    }
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

bool SafeFile::Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

void SafeFile::SetFileOps(FileOps* ops) { g_ops = ops; }

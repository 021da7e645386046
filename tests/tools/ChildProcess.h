#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

// A program run by a test, started straight from an argument list (no shell), with its
// standard output on a pipe and its standard error in a file; its standard input is the
// test's, or a pipe the test writes to. It runs in the given working folder (the test's own
// when empty). Killed if still running when the test ends.
class ChildProcess {
 public:
  enum Input { kInheritStdin, kPipeStdin };

  ChildProcess(const std::vector<std::string>& args, const std::string& stderrFile, Input input = kInheritStdin,
               const std::string& workDir = "") {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    int in[2] = {-1, -1};
    if (input == kPipeStdin && ::pipe2(in, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    if (in[0] >= 0) posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    _out = fds[0];
    if (in[0] >= 0) ::close(in[0]);
    _in = in[1];
  }
  ~ChildProcess() {
    if (_pid > 0 && !_reaped) {
      ::kill(_pid, SIGKILL);
      ::waitpid(_pid, nullptr, 0);
    }
    if (_out >= 0) ::close(_out);
    if (_in >= 0) ::close(_in);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return _pid > 0; }
  pid_t pid() const { return _pid; }

  // Writes text and a line break to the program's standard input (kPipeStdin only).
  bool WriteLine(const std::string& text) {
    std::string line = text + "\n";
    return _in >= 0 && ::write(_in, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  }

  // The next line of standard output, or "" if none comes within the time limit or the
  // program closed it.
  std::string ReadLine(int timeoutMs = 10000) {
    std::string line;
    char c;
    while (true) {
      pollfd p{_out, POLLIN, 0};
      if (::poll(&p, 1, timeoutMs) <= 0 || ::read(_out, &c, 1) != 1) return "";
      if (c == '\n') return line;
      line += c;
    }
  }

  // Sends sig and waits; the exit code, or -1 if it did not exit normally.
  int Stop(int sig, int timeoutMs = 10000) {
    ::kill(_pid, sig);
    return Wait(timeoutMs);
  }
  // The exit code, -1 if it did not exit normally, -2 if it was still running after the
  // time limit (it is then killed).
  int Wait(int timeoutMs = 10000) {
    int status = 0;
    for (int waited = 0; ::waitpid(_pid, &status, WNOHANG) == 0; waited += 5) {
      if (waited >= timeoutMs) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, &status, 0);
        _reaped = true;
        return -2;
      }
      ::usleep(5000);
    }
    _reaped = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t _pid = -1;
  int _out = -1;
  int _in = -1;
  bool _reaped = false;
};

#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SafeFile.h"
#include "tests/support/TempDir.h"

// A fresh, empty data directory for one test (removed afterwards), with the log lines
// written meanwhile. It also puts back the real file calls and forgets loaded preferences.
class TempDataDir {
 public:
  TempDataDir() : path(_dir.path()) {
    DataDirectory::SetOverride(path);
    PlayerPrefs::Unload();
    _sink = Log::AddSink([this](LogLevel level, const std::string& line) {
      lines.push_back(std::string(Log::LevelName(level)) + ": " + line);
    });
  }
  ~TempDataDir() {
    Log::RemoveSink(_sink);
    SafeFile::SetFileOps(nullptr);
    DataDirectory::SetOverride("");
    PlayerPrefs::Unload();
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  std::string File(const std::string& name) const { return path + "/" + name; }

  // True when some log line contains every one of the given pieces.
  bool Logged(std::initializer_list<std::string> pieces) const {
    for (const std::string& line : lines) {
      bool all = true;
      for (const std::string& p : pieces) all = all && line.find(p) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void Write(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
  }

 private:
  TempDir _dir;

 public:
  const std::string path;
  std::vector<std::string> lines;

 private:
  int _sink = 0;
};

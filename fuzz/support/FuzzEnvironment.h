#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// What every fuzz harness sets up once per process, before the first input: no window or
// sound device, a quiet log (the lines are still built, only not printed), the repository's
// assets as the built-in resources, a data directory of its own under the temporary folder,
// and no way out to the network: every HTTP transfer goes through a proxy on a closed local
// port, so a URL the fuzzer makes up is never looked up or fetched.
class FuzzEnvironment {
 public:
  static void Setup();
  // The data directory the harness's save, preferences and reminder files live in.
  static const std::string& DataDir();
  // A file of the repository (assets, content) by its path from the repository's root.
  static std::string SourceFile(const std::string& relative);
  // Writes bytes to a file of the data directory, replacing it.
  static void WriteDataFile(const std::string& name, const std::string& bytes);
  static std::string AsText(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
  }
};

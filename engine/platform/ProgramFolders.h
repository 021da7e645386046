#pragma once
#include <string>
#include <vector>

// The folders the program ships with (the built-in resources, the sample content), found
// from where its executable lies so that it runs from any working folder: in a build tree
// the configure step links them next to the executable (build/assets, build/content); in an
// install they sit in the share folder beside the binary's folder (bin/../share/zuiketsu).
// main and the tools ask for their defaults here; an option given on the command line wins.
class ProgramFolders {
 public:
  // The first of Candidates(name, ProgramDir()) that is a folder; `name` itself, relative
  // to the working folder, when none is.
  static std::string Find(const std::string& name);
  static std::string Find(const std::string& name, const std::string& programDir);

  // Where `name` is looked for, in order: next to the executable, then in the share folder.
  static std::vector<std::string> Candidates(const std::string& name, const std::string& programDir);

  // The executable's folder, without a trailing separator; empty when the platform cannot tell.
  static std::string ProgramDir();

  // A file URL for a path (made absolute), every byte outside letters, digits, "-._~/"
  // percent-encoded, so a folder with spaces or Japanese in its name still reads.
  static std::string FileUrl(const std::string& path);
};

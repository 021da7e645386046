#pragma once
#include <filesystem>
#include <optional>
#include <string>

// The folder the content server publishes. Maps a request path to a regular file inside
// it and never to anything outside, whatever the path or a symbolic link says.
class ContentRoot {
 public:
  explicit ContentRoot(const std::filesystem::path& folder);

  bool exists() const { return !_folder.empty(); }
  const std::filesystem::path& folder() const { return _folder; }

  // The file a decoded request path names ("/" and folders give their index.html), or
  // nothing when there is none or it would leave the folder.
  std::optional<std::filesystem::path> Resolve(const std::string& requestPath) const;
  // Reads a file whole; false if it cannot be read.
  static bool Read(const std::filesystem::path& file, std::string& bytes);
  // The Content-Type for a file name, by its extension.
  static std::string ContentType(const std::filesystem::path& file);
  // An entity tag for the file as it is now (its size and modification time); empty when
  // it cannot be read.
  static std::string Version(const std::filesystem::path& file);

 private:
  std::filesystem::path _folder;  // canonical; empty when the folder does not exist
};

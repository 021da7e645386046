#pragma once
#include <optional>
#include <string>

// Finds the built-in picture a content name refers to, the way the game does: the folder
// ("illust/stage/") + the name with every ".png" removed, under the assets root, as a PNG.
// Also reads a PNG's size from its header, which is all the rectangle checks need.
class PictureFiles {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  explicit PictureFiles(std::string assetsRoot) : _root(std::move(assetsRoot)) {}

  static std::string StripPng(const std::string& name);
  // The resource path ("illust/stage/case01_after"); nothing when it could leave assets/.
  static std::optional<std::string> ResourcePath(const std::string& folder, const std::string& name);

  std::string FileFor(const std::string& resourcePath) const;
  bool Exists(const std::string& resourcePath) const;
  // Width and height from the PNG header; nothing when the file is not a PNG.
  std::optional<Size> SizeOf(const std::string& resourcePath) const;

 private:
  std::string _root;
};

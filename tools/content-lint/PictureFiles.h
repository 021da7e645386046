#pragma once
#include <optional>
#include <string>

// Finds the built-in picture of a resource path (ContentPicture turns a content name into
// one, as the game does) under the assets root, as a PNG. Also reads a PNG's size from
// its header, which is all the rectangle checks need, with the game's own picture checks.
class PictureFiles {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  explicit PictureFiles(std::string assetsRoot) : _root(std::move(assetsRoot)) {}

  std::string FileFor(const std::string& resourcePath) const;
  bool Exists(const std::string& resourcePath) const;
  // Width and height from the PNG header; nothing when the game would refuse the picture
  // (not a PNG, too large), with the reason in `problem` when it is given.
  std::optional<Size> SizeOf(const std::string& resourcePath, std::string* problem = nullptr) const;

 private:
  std::string _root;
};

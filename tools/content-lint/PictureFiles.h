#pragma once
#include <optional>
#include <string>

// Finds the picture of a resource path (ContentPicture turns a content name into one, as the
// game does) as a PNG: the built-in one under the assets root, else the one in the content's
// pictures folder (the folder the content server serves beside the document), as the game
// finds them. Also reads a PNG's size from
// its header, which is all the rectangle checks need, with the game's own picture checks.
class PictureFiles {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  explicit PictureFiles(std::string assetsRoot, std::string contentPictures = "")
      : _root(std::move(assetsRoot)), _content(std::move(contentPictures)) {}

  std::string FileFor(const std::string& resourcePath) const;
  bool Exists(const std::string& resourcePath) const;
  // The folders searched, for messages: "assets/" or "assets/ and content/pictures/".
  std::string Searched() const;
  // Width and height from the PNG header; nothing when the game would refuse the picture
  // (not a PNG, too large), with the reason in `problem` when it is given.
  std::optional<Size> SizeOf(const std::string& resourcePath, std::string* problem = nullptr) const;

 private:
  std::string _root;
  std::string _content;
};

#pragma once
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/Sprite.h"

// The game's built-in resources, loaded by path relative to the assets root: forward
// slashes, no extension (".png" is tried for pictures, ".json" for records). A path that
// could leave the root or is oddly spelled is refused with a log line; a missing
// resource gives nothing. Decoded pictures are cached by path for the whole run. A picture
// the assets do not hold is looked for in the content pictures folder (pictures that come
// with the content document, kept in the data folder): built-in pictures always win.
class Resources {
 public:
  static void SetRoot(std::string root);
  static const std::string& Root();

  // Empty when the path is acceptable, otherwise the reason it is refused.
  static std::string CheckPath(const std::string& path);

  // The folder of pictures that came with the content; empty for none.
  static void SetContentPictureRoot(std::string root);
  static const std::string& ContentPictureRoot();
  // Whether the assets hold the picture (a PNG file by that path), without loading it.
  static bool HasBuiltInPicture(const std::string& path);
  // Drops the cached picture of a path, so the next load reads its file again (a content
  // picture that was replaced).
  static void Forget(const std::string& path);

  static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
  static std::shared_ptr<Picture> LoadPicture(const std::string& path);
  // A text asset: "<path>.txt", then "<path>.json".
  static std::optional<std::string> LoadText(const std::string& path);
  // A record: "<path>.json", parsed; nothing (with a log line) when it is not valid JSON.
  static std::optional<nlohmann::json> LoadJson(const std::string& path);

  // The file a resource path names with the given extension (no checks).
  static std::string FilePath(const std::string& path, const char* extension);
  static void ClearCache();
};

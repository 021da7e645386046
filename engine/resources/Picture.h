#pragma once
#include <memory>
#include <string>

struct SDL_Surface;

// A picture (32-bit ARGB pixels), shared by every element that shows it. Resources caches
// the pictures it loads by path; a RawImage may hold one made from downloaded PNG bytes.
// Renderers turn it into textures of their own. A picture loaded from a PNG file knows
// its size from the file's header and decodes its pixels when they are first asked for,
// so the pictures of screens not shown yet take no memory; once a renderer holds a
// texture of it, it may release the pixels again (they are decoded anew when asked for).
class Picture {
 public:
  // Takes ownership of the surface (converted to ARGB8888 when it is not).
  Picture(SDL_Surface* surface, std::string name);
  // A PNG file of the given size, decoded on first use.
  Picture(std::string file, int width, int height, std::string name);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // Decodes PNG bytes (and JPEG, when `jpeg`) within PictureDecoder's limits; null with a
  // log line otherwise.
  static std::shared_ptr<Picture> FromBytes(const void* data, size_t size, const std::string& name, bool jpeg = false);
  // A picture filled with one colour (tests, placeholders); channels 0..255.
  static std::shared_ptr<Picture> Solid(int width, int height, unsigned argb, const std::string& name);

  int width() const { return _width; }
  int height() const { return _height; }
  const std::string& name() const { return _name; }
  // Unique for the run, so caches never mistake a new picture for a freed one.
  unsigned long long id() const { return _id; }
  // The pixels; null when a file could not be decoded or was refused (logged once).
  SDL_Surface* surface() const;
  bool decoded() const { return _surface != nullptr; }
  // Pixel at (x, y) from the top-left corner, as 0xAARRGGBB; 0 outside.
  unsigned PixelAt(int x, int y) const;
  // Every pixel has full alpha, so it may be copied without blending. Read from the
  // pixels the first time it is asked (decoding them if needed), then remembered.
  bool opaque() const;
  // Frees the decoded pixels of a picture that can decode them again from its file; a
  // picture made from pixels keeps them. Returns whether they were freed.
  bool ReleasePixels() const;
  // How many times the pixels were decoded from the file (again after each release).
  int decodes() const { return _decodes; }

 private:
  void Adopt(SDL_Surface* surface) const;

  mutable SDL_Surface* _surface = nullptr;
  mutable bool _decodeFailed = false;
  mutable signed char _opaque = -1;  // unknown until the pixels are first looked at
  mutable int _decodes = 0;
  std::string _file;  // for pictures decoded on first use
  std::string _name;
  int _width = 0, _height = 0;
  unsigned long long _id;
};

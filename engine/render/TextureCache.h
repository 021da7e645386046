#pragma once
#include <cstddef>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
class Picture;

// Textures of pictures for one renderer: one texture per picture, made at the pixel size
// the picture is drawn at (the software renderer would otherwise rescale it on every
// blit), after which the decoded pixels of a large picture are released (small ones keep
// theirs: cheap to hold, and scaling them again must not mean decoding a file). While the
// drawn size keeps changing (a scale tween), or the picture is drawn at several sizes in
// one frame (particles), the texture is stretched; once a single new size holds for two
// frames the texture is made again at that size. Textures of pictures not drawn in the current
// frame stay cached up to a memory budget, least recently drawn evicted first, so going
// back to a screen is quick and screens not shown cost little. The grey copy serves the
// darken-and-desaturate effect. The UI renderer owns it and asks for every picture it draws.
class TextureCache {
 public:
  static constexpr size_t DEFAULT_BUDGET_BYTES = size_t{8} << 20;

  explicit TextureCache(SDL_Renderer* renderer, size_t budgetBytes = DEFAULT_BUDGET_BYTES)
      : _renderer(renderer), _budget(budgetBytes) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct Use {
    SDL_Texture* texture = nullptr;
    bool exactSize = false;  // already the destination size: copy without scaling
    bool opaque = false;     // every pixel has full alpha: may be copied without blending
    bool readable = false;   // an ARGB8888 texture whose lock gives its pixels (software renderer)
  };
  Use Get(const Picture* picture, int width, int height, bool grey);
  // Ends the frame: evicts the least recently drawn textures while over the budget.
  void EndFrame();
  void Clear();

  size_t bytes() const { return _bytes; }
  size_t count() const { return _entries.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    SDL_Texture* grey = nullptr;
    int width = 0, height = 0;
    bool opaque = false;
    bool readable = false;
    long lastUsed = 0;
    // The size asked for in the frame askedFrame, and whether another one was asked too.
    int askedWidth = 0, askedHeight = 0;
    long askedFrame = -2;
    bool askedMixed = false;
    bool lastFrameSingle = false;  // the frame before askedFrame asked for askedWidth x askedHeight only
  };
  // Pictures up to this many bytes of pixels keep them once their texture exists.
  static constexpr size_t KEEP_PIXELS_BYTES = 64 * 1024;
  void NoteAsked(Entry& e, int w, int h);
  static void ReleaseIfLarge(const Picture* p);
  SDL_Texture* Make(const Picture* p, int w, int h, bool grey, bool* readable = nullptr);
  SDL_Texture* MakeReadable(SDL_Surface* src);
  bool Build(Entry& e, const Picture* p, int w, int h, bool grey);
  void Free(Entry& e);
  static size_t BytesOf(const Entry& e);

  SDL_Renderer* _renderer;
  size_t _budget;
  size_t _bytes = 0;
  std::unordered_map<unsigned long long, Entry> _entries;  // by picture id
  long _frame = 0;
};

#pragma once
#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
class Picture;

// Textures of pictures for one renderer, kept by picture and drawn size: a picture shown at
// two sizes (a case's after picture on the play screen and as its thumbnail on the case list)
// has a copy made for each, so what is drawn at a size never depends on what was drawn before.
// A copy is made at the pixel size the picture is drawn at (the software renderer would
// otherwise rescale it on every blit) with a smooth filter, after which the decoded pixels of
// a large picture are released (small ones keep theirs: cheap to hold, and scaling them again
// must not mean decoding a file). While a picture's drawn size keeps changing from one frame
// to the next (a scale tween, particles), a held copy is stretched with linear filtering: the
// smallest one at least the size drawn, else one at the picture's own size, made for it; once
// a size holds for two frames a copy is made at that size. A size drawn first, or drawn again
// after frames without the picture, gets its copy at once. Copies not drawn in the current
// frame stay cached up to a memory budget, least recently drawn evicted first, so going back
// to a screen is quick and screens not shown cost little. The grey copy serves the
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
  // Starts a frame by the app's frame number, so that two draws far apart in game time (the
  // screenshots of a script) are not taken for a moving size. Without it frames are counted
  // by EndFrame alone (a second draw in one app frame counts as the next frame).
  void BeginFrame(long frame) { _frame = std::max(_frame, frame); }
  // Ends the frame: evicts the least recently drawn textures while over the budget.
  void EndFrame();
  void Clear();

  size_t bytes() const { return _bytes; }
  size_t count() const { return _entries.size(); }

 private:
  struct Copy {
    SDL_Texture* texture = nullptr;
    SDL_Texture* grey = nullptr;
    int width = 0, height = 0;
    bool readable = false;
    long lastUsed = 0;
  };
  struct Asked {
    int width = 0, height = 0;
    long frame = 0;
  };
  struct Entry {
    std::vector<Copy> copies;
    std::vector<Asked> asked;  // the sizes asked for in the last two frames the picture was drawn
    long lastUsed = -2;
    bool drawnBefore = false;  // drawn in the frame before this one
    bool opaque = false;
  };
  // Pictures up to this many bytes of pixels keep them once their texture exists.
  static constexpr size_t KEEP_PIXELS_BYTES = 64 * 1024;
  // Copies of one picture at most; beyond, the least recently drawn one is replaced.
  static constexpr size_t MAX_COPIES = 6;
  static void ReleaseIfLarge(const Picture* p);
  SDL_Texture* Make(const Picture* p, int w, int h, bool grey, bool* readable = nullptr);
  SDL_Texture* MakeReadable(SDL_Surface* src);
  Copy* Build(Entry& e, const Picture* p, int w, int h, bool grey);
  // Whether w x h was asked for in the frame before this one; notes it for this frame.
  bool Settled(Entry& e, int w, int h);
  Copy* Source(Entry& e, int w, int h, int ownW, int ownH);
  void Free(Copy& c);
  static size_t BytesOf(const Copy& c);

  SDL_Renderer* _renderer;
  size_t _budget;
  size_t _bytes = 0;
  std::unordered_map<unsigned long long, Entry> _entries;  // by picture id
  long _frame = 0;
};

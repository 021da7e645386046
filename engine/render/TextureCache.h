#pragma once
#include <map>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
class Picture;

// Textures of pictures for one renderer. A picture drawn at the same pixel size two
// frames running gets a copy scaled once to that size (the software renderer would
// otherwise rescale it on every blit); sizes that keep changing (a scale tween) use the
// original texture stretched. The grey copy serves the darken-and-desaturate effect.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct Use {
    SDL_Texture* texture = nullptr;
    bool exactSize = false;  // already the destination size: copy without scaling
  };
  Use Get(const Picture* picture, int width, int height, bool grey);
  // Frees copies not used for a while and textures of pictures that are gone.
  void EndFrame();
  void Clear();

 private:
  struct Scaled {
    SDL_Texture* texture = nullptr;
    long lastUsed = 0;
  };
  struct Entry {
    SDL_Texture* base = nullptr;
    SDL_Texture* grey = nullptr;
    std::map<unsigned long long, Scaled> scaled;  // key: width << 32 | height (| grey bit)
    std::map<unsigned long long, long> asked;      // sizes asked for, by frame
    long lastUsed = 0;
  };
  SDL_Texture* Make(const Picture* p, int w, int h, bool grey);

  SDL_Renderer* _renderer;
  std::unordered_map<unsigned long long, Entry> _entries;  // by picture id
  long _frame = 0;
};

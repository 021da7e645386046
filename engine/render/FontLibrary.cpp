/*
 * Finds one font file and serves glyph handles and text measures from it. Find only gathers an
 * answer, possibly on another thread, and Take stores and logs it on the thread that first calls
 * path(). At goes through path(), so opening or measuring a font waits for a background lookup to
 * end. Handles and advances are then cached without a lock.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/WorkerThreads.h"

FontLibrary::Found FontLibrary::Find() {
  // One lookup at a time: a second window's lookup may start while the first still runs, and
  // the font library's own first-use set-up is not made for two threads at once.
  static std::mutex one;
  std::lock_guard held(one);
  Found found;
  if (const char* env = std::getenv("ZK_FONT"); env && *env) {
    std::error_code ec;
    // A value that is not an existing file is tried as a family name. If that fails too, it is
    // remembered for the warning and the built-in families below are tried.
    found.path = std::filesystem::is_regular_file(env, ec) ? std::string(env) : FindFamily(env);
    if (found.path.empty()) found.unusableSetting = env;
  }
  for (const char* family : {"IPAGothic", "Noto Sans CJK JP", "Noto Sans CJK", ":lang=ja"}) {
    if (!found.path.empty()) break;
    found.path = FindFamily(family);
  }
  return found;
}

FontLibrary::FontLibrary(Lookup lookup) {
  // Set up before any font is opened; the lookup itself does not need it.
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("text rendering unavailable: ") + TTF_GetError());
  if (lookup == Lookup::Background)
    _lookup = std::async(WorkerThreads::kLaunch, &FontLibrary::Find);
  else
    Take(Find());
}

// The answer of the lookup, logged on the calling thread.
void FontLibrary::Take(Found found) const {
  if (!found.unusableSetting.empty()) Log::Warning("ZK_FONT names no font: " + found.unusableSetting);
  _path = std::move(found.path);
  if (_path.empty())
    Log::Error("no Japanese font found (install fonts-ipafont-gothic or set ZK_FONT); texts are not drawn");
  else
    Log::Info("font: " + _path);
}

const std::string& FontLibrary::path() const {
  // get() leaves the future invalid, so the answer is taken and logged once.
  if (_lookup.valid()) Take(_lookup.get());
  return _path;
}

FontLibrary::~FontLibrary() {
  for (auto& [size, f] : _fonts)
    if (f) TTF_CloseFont(f);
  // Clears the shared pointer only if it still points here, so another metrics object set since
  // then stays in place.
  if (TextMetrics* cur = &TextMetrics::Current(); cur == this) TextMetrics::SetCurrent(nullptr);
}

TTF_Font* FontLibrary::At(int size) {
  if (path().empty() || size <= 0) return nullptr;
  auto it = _fonts.find(size);
  if (it != _fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(_path.c_str(), size);
  if (!f) Log::Error("font could not be opened: " + _path + " (" + TTF_GetError() + ")");
  // A failed open is stored as null, so each size is tried and logged once; the destructor skips
  // such entries.
  _fonts[size] = f;
  return f;
}

float FontLibrary::Advance(const std::string&, int size, char32_t c) {
  // Size in the high half, character in the low: size 20 and 'A' give 0x1400000041. The font name
  // is left out because every name is served by the same file.
  unsigned long long key = (static_cast<unsigned long long>(size) << 32) | c;
  if (auto it = _advances.find(key); it != _advances.end()) return it->second;
  float adv;
  int a = 0;
  TTF_Font* f = At(size);
  if (f && TTF_GlyphMetrics32(f, c, nullptr, nullptr, nullptr, nullptr, &a) == 0)
    adv = float(a);
  else
    adv = c < 0x2E80 ? size * 0.5f : float(size);
  _advances[key] = adv;
  return adv;
}

float FontLibrary::LineHeight(const std::string&, int size) {
  TTF_Font* f = At(size);
  return f ? float(TTF_FontLineSkip(f)) : size * 1.2f;
}

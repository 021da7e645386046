// The bare SDL program of the performance table: the minimal version of each job the game
// does, written straight on SDL, SDL_image, SDL_ttf, libcurl and nlohmann/json with no
// scene, no engine and no caches beyond what the job needs. It reads which pictures a
// screen shows, and where, from the same scene files, and draws them the way a careful
// hand-written program would: decoded once, scaled once to the window, opaque pictures
// copied and the others blended. Same modes and output as bench/game_probe.cpp;
// scripts/bench runs both.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <curl/curl.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/ContentDocument.h"
#include "bench/GatedDocument.h"
#include "engine/render/FontLibrary.h"

namespace {
using nlohmann::json;

// A picture of a scene file placed in reference units (750x1334, origin top-left, y down), or
// a fill of one colour (an image with no picture).
struct Placed {
  std::string sprite;
  SDL_FRect rect;
  SDL_Color color{255, 255, 255, 255};
};

// "#RRGGBB" or "#RRGGBBAA".
SDL_Color HexColour(const std::string& hex) {
  auto at = [&](size_t i) { return hex.size() >= i + 3 ? Uint8(std::stoi(hex.substr(i + 1, 2), nullptr, 16)) : Uint8(255); };
  return {at(0), at(2), at(4), hex.size() >= 9 ? at(6) : Uint8(255)};
}

// The pictures of a scene file with their rectangles, as the anchors and sizes place them.
void Collect(const json& node, SDL_FRect parent, std::vector<Placed>& out) {
  if (!node.value("active", true)) return;
  const json& r = node.value("rect", json::object());
  float amin[2] = {0.5f, 0.5f}, amax[2] = {0.5f, 0.5f}, pivot[2] = {0.5f, 0.5f}, pos[2] = {0, 0}, size[2] = {100, 100};
  if (r.contains("anchor")) {
    if (r["anchor"].is_string()) amin[0] = amin[1] = 0, amax[0] = amax[1] = 1;
    else amin[0] = amax[0] = r["anchor"][0], amin[1] = amax[1] = r["anchor"][1];
  }
  auto pair = [&](const char* key, float* v) {
    if (r.contains(key) && r[key].is_array()) v[0] = r[key][0], v[1] = r[key][1];
  };
  pair("anchorMin", amin);
  pair("anchorMax", amax);
  pair("pivot", pivot);
  pair("anchoredPosition", pos);
  pair("sizeDelta", size);
  // y up inside the parent, then back to y down for drawing.
  float pw = parent.w, ph = parent.h;
  float w = pw * (amax[0] - amin[0]) + size[0], h = ph * (amax[1] - amin[1]) + size[1];
  float px = pw * (amin[0] + (amax[0] - amin[0]) * pivot[0]) + pos[0];
  float py = ph * (amin[1] + (amax[1] - amin[1]) * pivot[1]) + pos[1];
  SDL_FRect me{parent.x + px - w * pivot[0], parent.y + ph - (py + h * (1 - pivot[1])), w, h};
  for (const json& c : node.value("components", json::array())) {
    if (c.value("type", "") != "Image") continue;
    if (c.contains("sprite")) out.push_back({c["sprite"], me});
    else if (c.contains("color") && c["color"].is_string() && HexColour(c["color"]).a > 0)
      out.push_back({"", me, HexColour(c["color"])});
  }
  for (const json& child : node.value("children", json::array())) Collect(child, me, out);
}

std::vector<Placed> Screen(const std::string& file) {
  std::ifstream in(std::string(ZK_SOURCE_DIR) + "/assets/scene/" + file + ".json");
  json doc = json::parse(in, nullptr, false);
  std::vector<Placed> out;
  if (doc.is_discarded()) return out;
  for (const json& o : doc.value("objects", json::array())) Collect(o, {0, 0, 750, 1334}, out);
  return out;
}

struct Texture {
  SDL_Texture* texture;
  SDL_Rect dst;
};

struct Fill {
  SDL_Rect dst;
  SDL_Color color;
};

// An offscreen software renderer the size of the window, and the pictures of one screen
// decoded, scaled to their drawn size and made textures.
struct Bare {
  int width, height;
  float scale;
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  FontLibrary fonts;
  std::vector<Texture> pictures;
  std::vector<Fill> fills;
  std::vector<Texture> lines;

  SDL_Window* window = nullptr;

  // Offscreen, or (with `window`) in a window of that size, drawn by the same software
  // renderer into the window's surface, as the game's window is.
  Bare(int w, int h, SDL_Window* inWindow = nullptr)
      : width(w), height(h), scale(std::min(w / 750.0f, h / 1334.0f)), window(inWindow) {
    IMG_Init(IMG_INIT_PNG);
    surface = window ? SDL_GetWindowSurface(window) : SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  SDL_Rect Pixels(const SDL_FRect& r) const {
    float ox = (width - 750 * scale) / 2, oy = (height - 1334 * scale) / 2;
    return {int(std::lround(ox + r.x * scale)), int(std::lround(oy + r.y * scale)), int(std::lround(r.w * scale)),
            int(std::lround(r.h * scale))};
  }
  SDL_Texture* Load(const std::string& sprite, int w, int h) {
    SDL_Surface* raw = IMG_Load((std::string(ZK_SOURCE_DIR) + "/assets/" + sprite + ".png").c_str());
    if (!raw) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SoftStretchLinear(argb, nullptr, sized, nullptr);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, sized);
    // An opaque picture (the full-screen backgrounds) is copied, a translucent one blended.
    bool opaque = true;
    for (int y = 0; y < sized->h && opaque; ++y) {
      const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sized->pixels) + y * sized->pitch);
      for (int x = 0; x < sized->w && opaque; ++x) opaque = (row[x] >> 24) == 0xFF;
    }
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(sized);
    return t;
  }
  // The pictures of earlier screens are kept for going back, as the game's texture cache
  // keeps them: up to 8 MB of textures not on the screen shown, the least recently shown
  // freed first.
  struct Kept {
    std::string key;
    SDL_Texture* texture;
    size_t bytes;
    long shown;  // the last Show that used it
  };
  static constexpr size_t kKeptBytes = size_t{8} << 20;
  std::vector<Kept> kept;
  long shows = 0;
  SDL_Texture* Cached(const std::string& sprite, int w, int h) {
    std::string key = sprite + "@" + std::to_string(w) + "x" + std::to_string(h);
    for (Kept& k : kept)
      if (k.key == key) {
        k.shown = shows;
        return k.texture;
      }
    SDL_Texture* t = Load(sprite, w, h);
    if (t) kept.push_back({key, t, size_t(std::max(1, w)) * size_t(std::max(1, h)) * 4, shows});
    return t;
  }
  void Show(const std::vector<std::string>& files) {
    ++shows;
    pictures.clear();
    fills.clear();
    for (const std::string& f : files)
      for (const Placed& p : Screen(f)) {
        SDL_Rect d = Pixels(p.rect);
        if (p.sprite.empty()) fills.push_back({d, p.color});
        else if (SDL_Texture* t = Cached(p.sprite, d.w, d.h)) pictures.push_back({t, d});
      }
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.shown < b.shown; });
    size_t hidden = 0;
    for (const Kept& k : kept) hidden += k.shown == shows ? 0 : k.bytes;
    while (hidden > kKeptBytes && kept.front().shown != shows) {
      hidden -= kept.front().bytes;
      SDL_DestroyTexture(kept.front().texture);
      kept.erase(kept.begin());
    }
  }
  void Line(const char* text, int fontSize, int x, int y) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(fonts.At(int(fontSize * scale)), text, {255, 255, 255, 255});
    if (!s) return;
    lines.push_back({SDL_CreateTextureFromSurface(renderer, s), {int(x * scale), int(y * scale), s->w, s->h}});
    SDL_FreeSurface(s);
  }
  void Draw() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Texture& t : pictures) SDL_RenderCopy(renderer, t.texture, nullptr, &t.dst);
    for (const Fill& f : fills) {
      SDL_SetRenderDrawBlendMode(renderer, f.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, f.color.r, f.color.g, f.color.b, f.color.a);
      SDL_RenderFillRect(renderer, &f.dst);
    }
    for (const Texture& t : lines) SDL_RenderCopy(renderer, t.texture, nullptr, &t.dst);
  }
  void Present() {
    SDL_RenderPresent(renderer);
    if (window) SDL_UpdateWindowSurface(window);
  }
};

void ShowTitle(Bare& bare) {
  bare.Show({"layers/TopLayer"});
  bare.Line("スタート", 48, 330, 950);
}

size_t Append(char* data, size_t size, size_t count, void* body);

// The title's job beside its pictures: the content document fetched through libcurl (with
// its TLS library started, as for the game's HTTPS requests) and parsed into a tree.
json FetchContent() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  std::string body, url = std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json";
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_easy_perform(easy);
  curl_easy_cleanup(easy);
  return json::parse(body, nullptr, false);
}

int Title(double since, bool firstOnly) {
  Bare bare(450, 800);
  ShowTitle(bare);
  bare.Draw();
  bare.Present();
  bench::Print("first_frame_ms", bench::MonotonicMs() - since);
  if (firstOnly) return 0;
  json content = FetchContent();
  for (int i = 0; i < 120; ++i) {
    bare.Draw();
    bare.Present();
  }
  bench::Print("title_peak_mb", bench::StatusMb("VmHWM"));
  return 0;
}

int Memory() {
  Bare bare(450, 800);
  ShowTitle(bare);
  const char* layers[] = {"TopLayer", "TutorialLayer", "StageSelectLayer", "ListLayer", "PlayLayer",
                          "ClearLayer", "MissLayer", "NextLayer", "RetryLayer"};
  const char* dialogs[] = {"ConfigDialog", "HintDialog", "MojiSelectionDialog", "NetworkDialog",
                           "OffLineDialog", "PoraDialog", "QandADialog", "QuestionDialog",
                           "QuestionImageDialog", "ReviewDialog", "StartDialog", "TrapDialog"};
  for (const char* l : layers) {
    bare.Show({std::string("layers/") + l, "Header"});
    for (int i = 0; i < 3; ++i) bare.Draw(), bare.Present();
  }
  for (const char* d : dialogs) {
    bare.Show({"layers/PlayLayer", "Header", std::string("dialogs/") + d});
    for (int i = 0; i < 3; ++i) bare.Draw(), bare.Present();
  }
  bench::Print("screens_peak_mb", bench::StatusMb("VmHWM"));
  return 0;
}

// The cleared screen with the header, the rectangle ad's test card over its panel (a card of
// one colour with a lighter inner area and four lines), and the burst of 22 stars and 60
// paper scraps, thrown up and falling with gravity, shrinking, tinted and fading out.
int Busy(int w, int h) {
  Bare bare(w, h);
  bare.Show({"layers/ClearLayer", "Header"});
  bare.fills.push_back({bare.Pixels({75, 834, 600, 500}), {26, 115, 107, 255}});
  bare.fills.push_back({bare.Pixels({81, 840, 588, 488}), {255, 255, 255, 31}});
  const struct {
    const char* text;
    int size, x, y;
  } lines[] = {{"次へ", 40, 394, 670},         {"広告", 32, 343, 1068},
               {"10", 34, 224, 33},            {"TEST AD", 64, 263, 962},
               {"Medium rectangle 300×250", 30, 188, 1099}, {"test-rect-1", 24, 309, 1150},
               {"Tap to visit the advertiser", 22, 227, 1287}};
  for (const auto& l : lines) bare.Line(l.text, l.size, l.x, l.y);
  struct Particle {
    SDL_Texture* texture;
    float x, y, vx, vy, size, endSize, life, age;
    SDL_Color color;
  };
  int star = int(47 * bare.scale), scrap = int(24 * bare.scale);
  SDL_Texture* starTexture = bare.Load("Image/particle/star", star, star);
  SDL_Texture* scrapTexture = bare.Load("Image/particle/confetti", scrap, scrap);
  // Particles fade: blended even where their pictures are opaque.
  for (SDL_Texture* t : {starTexture, scrapTexture}) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  std::mt19937 random(7);
  auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); };
  std::vector<double> ms;
  for (int rep = 0; rep < 5; ++rep) {
    std::vector<Particle> burst;
    for (int i = 0; i < 82; ++i) {
      bool isStar = i < 22;
      float angle = uniform(25, 155) * 3.14159f / 180, speed = uniform(350, 950);
      burst.push_back({isStar ? starTexture : scrapTexture, 375, 367, std::cos(angle) * speed, -std::sin(angle) * speed,
                       float(isStar ? star : scrap), isStar ? 0.45f : 0.9f, uniform(1.1f, 2.5f), 0,
                       {Uint8(uniform(128, 255)), Uint8(uniform(128, 255)), Uint8(uniform(128, 255)), 255}});
    }
    for (int frame = 0; frame < 120; ++frame) {
      double t0 = bench::ThreadCpuMs();
      bare.Draw();
      for (Particle& p : burst) {
        p.age += 1 / 60.0f;
        p.vy += 900 / 60.0f;
        p.x += p.vx / 60;
        p.y += p.vy / 60;
        if (p.age > p.life) continue;
        float fade = p.age > 0.6f * p.life ? 1 - (p.age - 0.6f * p.life) / (0.4f * p.life) : 1;
        SDL_SetTextureColorMod(p.texture, p.color.r, p.color.g, p.color.b);
        SDL_SetTextureAlphaMod(p.texture, Uint8(255 * fade));
        float size = p.size * (1 + (p.endSize - 1) * p.age / p.life) / bare.scale;
        SDL_Rect d = bare.Pixels({p.x, p.y, size, size});
        SDL_RenderCopy(bare.renderer, p.texture, nullptr, &d);
      }
      bare.Present();
      ms.push_back(bench::ThreadCpuMs() - t0);
    }
  }
  bench::Print("busy_median_ms", bench::Percentile(ms, 0.5));
  bench::Print("busy_p99_ms", bench::Percentile(ms, 0.99));
  return 0;
}

// A frame loop at 60 per second on the wall clock for `seconds` (or until `stop`); `frame`
// does one frame's work. Returns each frame's work time.
std::vector<double> Loop(double seconds, const std::function<void()>& frame, const std::function<bool()>& stop = {}) {
  using clock = std::chrono::steady_clock;
  std::vector<double> work;
  auto start = clock::now();
  while (std::chrono::duration<double>(clock::now() - start).count() < seconds && !(stop && stop())) {
    auto now = clock::now();
    double t0 = bench::MonotonicMs();
    frame();
    work.push_back(bench::MonotonicMs() - t0);
    std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / 60));
  }
  return work;
}

// A bare loop redraws and presents its frame every time round.
int Still() {
  Bare bare(450, 800);
  ShowTitle(bare);
  int presents = 0;
  double cpu0 = bench::ProcessCpuMs(), wall0 = bench::MonotonicMs();
  Loop(3.0, [&] {
    bare.Draw();
    bare.Present();
    ++presents;
  });
  double wall = (bench::MonotonicMs() - wall0) / 1000.0;
  bench::Print("still_cpu_percent", (bench::ProcessCpuMs() - cpu0) / 10.0 / wall);
  bench::Print("still_presents_per_s", presents / wall);
  return 0;
}

size_t Append(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

// The title drawn every frame while the document comes in over one polled libcurl
// transfer and is parsed into a tree on a thread of its own.
int Arrive() {
  bench::GatedDocument server(bench::ContentDocument(bench::kLargeDocumentCases));
  Bare bare(450, 800);
  ShowTitle(bare);
  auto draw = [&] {
    bare.Draw();
    bare.Present();
  };
  Loop(1.0, draw);
  std::string body;
  CURLM* multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  std::string url = server.url();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_multi_add_handle(multi, easy);
  server.Open();
  std::future<json> tree;
  bool parsed = false;
  std::vector<double> work = Loop(
      20.0,
      [&] {
        int running = 0;
        curl_multi_perform(multi, &running);
        if (!running && !tree.valid()) tree = std::async(std::launch::async, [&body] { return json::parse(body); });
        if (tree.valid() && tree.wait_for(std::chrono::seconds(0)) == std::future_status::ready) parsed = true;
        draw();
      },
      [&] { return parsed; });
  std::vector<double> after = Loop(0.5, draw);
  work.insert(work.end(), after.begin(), after.end());
  curl_multi_remove_handle(multi, easy);
  curl_easy_cleanup(easy);
  curl_multi_cleanup(multi);
  bench::Print("arrive_longest_frame_ms", bench::Percentile(work, 1.0));
  bench::Print("arrive_accepted", parsed ? 1 : 0);
  return 0;
}

// Plays silence on the default sound device, opened after the first frame as a simple program
// would; nothing when there is no device.
void OpenSound() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16;
  want.channels = 2;
  want.samples = 1024;
  want.callback = [](void*, Uint8* stream, int len) { SDL_memset(stream, 0, size_t(len)); };
  if (SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0)) SDL_PauseAudioDevice(device, 0);
}

// The title in a window of the game's size, redrawn only when the window asks (it waits for
// events between). `first`: until the first frame is shown; otherwise three seconds of that
// wait, two seconds after the first frame, with the CPU the process used.
int Window(double since, bool first) {
  // The software renderer's frames go to the window as the game's do, not through GL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Zuiketsu", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 450, 800,
                                        SDL_WINDOW_RESIZABLE);
  if (!window) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  Bare bare(450, 800, window);
  ShowTitle(bare);
  bare.Draw();
  bare.Present();
  double shown = bench::MonotonicMs();
  if (first) bench::Print("window_first_frame_ms", shown - since);
  OpenSound();
  if (first) return 0;
  // Two seconds after the first frame a user event starts the measure; three later, a quit ends it.
  std::thread stopper([] {
    SDL_Event e{};
    std::this_thread::sleep_for(std::chrono::seconds(2));
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  });
  int presents = 0;
  double from = bench::MonotonicMs(), cpu0 = bench::ProcessCpuMs();
  SDL_Event e;
  while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
    if (e.type == SDL_USEREVENT) {
      from = bench::MonotonicMs();
      cpu0 = bench::ProcessCpuMs();
      presents = 0;
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {  // the size is fixed here
      bare.Draw();
      bare.Present();
      ++presents;
    }
  }
  double wall = (bench::MonotonicMs() - from) / 1000.0;
  bench::Print("window_still_cpu_percent", (bench::ProcessCpuMs() - cpu0) / 10.0 / wall);
  bench::Print("window_still_presents_per_s", presents / wall);
  stopper.join();
  return 0;
}

int Parse() { return bench::ReportParse(bench::kLargeDocumentCases, [](const std::string& doc) { json tree = json::parse(doc); }); }

}  // namespace

int main(int argc, char** argv) {
  return bench::RunProbe(argc, argv, {Title, Memory, Busy, Still, Arrive, Parse, Window});
}

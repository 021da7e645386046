// The game's side of the performance table (scripts/bench runs it beside bench/bare_sdl.cpp):
// the real scene booted as the game boots it, offscreen, drawn after every frame. One
// figure set per run, chosen by the first argument; prints "key value" lines.
//   title   time to the first title frame, peak memory at the title (first: the first frame only)
//   memory  peak memory after every screen and dialog; memory over 1000 screen changes
//   busy    CPU per frame of the cleared screen's particle burst over the cross-fade (--size WxH)
//   still   CPU and presents per second on the title, nothing moving, on the wall clock
//   arrive  the longest frame while a 5 MB content document arrives and is parsed
//   parse   the content parse, ms per MB
//   window-first  in a real window, as main runs the game (sound as it ships): the first frame
//   window-still  in a real window, the app's own loop: CPU and presents per second on the title
//   save    the frame in which progress changes and the save is written (main and backup),
//           beside a frame without a write and the same two files written by plain calls
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/ContentDocument.h"
#include "bench/GatedDocument.h"
#include "engine/app/App.h"
#include "engine/app/UiSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/ControllerRumble.h"
#include "engine/platform/Haptics.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Time.h"
#include "game/content/RemoteDataManager.h"
#include "game/content/RemoteDataReader.h"
#include "game/app/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace {

std::string SampleContent() { return std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json"; }

// The game as it runs in a window: every frame drawn (and presented when it changed).
struct Game {
  GameHarness harness;
  int presents = 0;
  double firstPresent = -1;

  Game(const std::string& url, int w, int h) : harness(url, "", w, h) {
    harness.app().AddAfterFrame([this] {
      if (!harness.ui().Render()) return;
      ++presents;
      if (firstPresent < 0) firstPresent = bench::MonotonicMs();
    });
  }
  void Frames(int n) { harness.app().Advance(n); }
  bool Ready() { return harness.FramesUntilContent(); }
};

int Title(double since, bool firstOnly) {
  Game game(SampleContent(), 450, 800);
  game.Frames(1);
  bench::Print("first_frame_ms", game.firstPresent - since);
  if (firstOnly) return 0;

  game.Ready();
  game.Frames(120);
  bench::Print("title_peak_mb", bench::StatusMb("VmHWM"));
  return 0;
}

int Memory() {
  Game game(SampleContent(), 450, 800);
  game.Ready();
  game.Frames(60);
  LayerManager& layers = *LayerManager::Instance();
  UIManager& ui = *UIManager::Instance();
  std::vector<std::string> names;
  for (auto& [name, go] : layers.layers()) names.push_back(name);
  for (const std::string& name : names) {
    layers.ChangeLayer(name, true);
    game.Frames(60);
  }
  for (auto& [name, go] : ui.dialogs()) {
    ui.ShowDialog(name);
    game.Frames(60);
    ui.HideDialog(name);
    game.Frames(60);
  }
  bench::Print("screens_peak_mb", bench::StatusMb("VmHWM"));
  // The resident size moves by a megabyte or two with the screen shown at the moment it is read
  // (its pictures, and the budget's textures of the others), so a single reading says little
  // about growth. What is compared is the highest reading over the first hundred changes and
  // over the last hundred: each window passes every screen several times.
  double first100 = 0, last100 = 0;
  for (int change = 1; change <= 1000; ++change) {
    layers.ChangeLayer(names[change % names.size()], change % 2 == 0);
    game.Frames(3);
    double rss = bench::StatusMb("VmRSS");
    if (change <= 100) first100 = std::max(first100, rss);
    if (change > 900) last100 = std::max(last100, rss);
  }
  bench::Print("rss_highest_changes_1_100_mb", first100);
  bench::Print("rss_highest_changes_901_1000_mb", last100);
  bench::Print("changes_peak_mb", bench::StatusMb("VmHWM"));
  return 0;
}

int Busy(int w, int h) {
  Game game(SampleContent(), w, h);
  game.Ready();
  game.Frames(60);
  LayerManager& layers = *LayerManager::Instance();
  std::vector<double> ms;
  for (int rep = 0; rep < 5; ++rep) {
    // The cleared screen's rectangle ad is taken down before the next visit, as the play
    // screen does when a section starts; otherwise two cards would pile up.
    if (auto* gm = GameManager::Instance()) gm->HideRectangle();
    layers.ChangeLayer("TopLayer", false);
    game.Frames(30);
    layers.ChangeLayer("ClearLayer", true);
    ParticleManager::Instance()->PlayParticle("clear", {0, 300, 0}, 1.0f);
    for (int i = 0; i < 120; ++i) {
      double t0 = bench::ThreadCpuMs();
      game.Frames(1);
      ms.push_back(bench::ThreadCpuMs() - t0);
    }
  }
  bench::Print("busy_median_ms", bench::Percentile(ms, 0.5));
  bench::Print("busy_p99_ms", bench::Percentile(ms, 0.99));
  return 0;
}

// Frames on the wall clock at 60 per second for `seconds`, as the window's loop runs them;
// returns each frame's work time (wall ms, the sleep left out).
std::vector<double> RealTime(Game& game, double seconds, const std::function<bool()>& stop = {}) {
  Time::wallClock = true;
  using clock = std::chrono::steady_clock;
  std::vector<double> work;
  auto start = clock::now(), last = start;
  while (std::chrono::duration<double>(clock::now() - start).count() < seconds && !(stop && stop())) {
    auto now = clock::now();
    double t0 = bench::MonotonicMs();
    game.harness.app().Frame(std::chrono::duration<float>(now - last).count());
    work.push_back(bench::MonotonicMs() - t0);
    last = now;
    std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / 60));
  }
  return work;
}

int Still() {
  Game game(SampleContent(), 450, 800);
  game.Ready();
  game.Frames(120);
  int before = game.presents;
  double cpu0 = bench::ProcessCpuMs(), wall0 = bench::MonotonicMs();
  RealTime(game, 3.0);
  double wall = (bench::MonotonicMs() - wall0) / 1000.0;
  bench::Print("still_cpu_percent", (bench::ProcessCpuMs() - cpu0) / 10.0 / wall);
  bench::Print("still_presents_per_s", (game.presents - before) / wall);
  return 0;
}

int Arrive() {
  bench::GatedDocument server(bench::ContentDocument(bench::kLargeDocumentCases));
  Game game(server.url(), 450, 800);
  RealTime(game, 1.0);  // start-up over, the title drawn; the document is held back
  server.Open();
  std::vector<double> work = RealTime(game, 20.0, [] { return RemoteDataManager::done; });
  std::vector<double> after = RealTime(game, 0.5);
  work.insert(work.end(), after.begin(), after.end());
  bench::Print("arrive_longest_frame_ms", bench::Percentile(work, 1.0));
  bench::Print("arrive_accepted", RemoteDataManager::done ? 1 : 0);
  return 0;
}

// Writes `text` as the save store does, by plain calls: a temporary file written, flushed
// and renamed over the old one.
void PlainAtomicWrite(const std::string& path, const std::string& text) {
  const std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::perror("write");
  ::fsync(fd);
  ::close(fd);
  ::rename(temp.c_str(), path.c_str());
}

int Save() {
  // The data folder on the build's disk, as a player's is on theirs.
  const std::string data = std::string(ZK_BINARY_DIR) + "/bench-save-data";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  double withWrite = 0, without = 0, plain = 0;
  {
    GameHarness harness(SampleContent(), data, 450, 800);
    harness.FramesUntilContent();
    harness.app().Advance(120);
    GameManager& gm = *GameManager::Instance();
    std::vector<double> writing, quiet, bare;
    for (int i = 0; i < 200; ++i) {
      // A burst of changes in one frame, as the answer screen makes: one write at its end.
      ++gm.ReviewCount;
      SaveManager::RequestWrite();
      ++gm.HintCount;
      SaveManager::RequestWrite();
      double t0 = bench::MonotonicMs();
      harness.app().Advance(1);
      writing.push_back(bench::MonotonicMs() - t0);
      t0 = bench::MonotonicMs();
      harness.app().Advance(1);
      quiet.push_back(bench::MonotonicMs() - t0);
    }
    std::ifstream in(data + "/save.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int i = 0; i < 200; ++i) {
      double t0 = bench::MonotonicMs();
      PlainAtomicWrite(data + "/plain.json", text);
      PlainAtomicWrite(data + "/plain_backup.json", text);
      bare.push_back(bench::MonotonicMs() - t0);
    }
    withWrite = bench::Percentile(writing, 0.5);
    without = bench::Percentile(quiet, 0.5);
    plain = bench::Percentile(bare, 0.5);
    bench::Print("save_frame_p99_ms", bench::Percentile(writing, 0.99));
    bench::Print("save_bytes", static_cast<double>(text.size()));
  }
  bench::Print("save_frame_ms", withWrite);
  bench::Print("save_quiet_frame_ms", without);
  bench::Print("save_plain_write_ms", plain);
  std::filesystem::remove_all(data);
  return 0;
}

// The game as main runs it in a window: the device's sound (as the game ships), the window's
// renderer, the app's own loop. `first`: until the first frame is presented; otherwise three
// seconds on the title after content is in, nothing moving, with the CPU the process used.
int Window(double since, bool first) {
  TempDir data;
  AppConfig config;
  config.assetsFolder = GameHarness::AssetsDir();
  config.dataFolder = data.path();
  config.contentUrl = SampleContent();
  config.adUrl = GameHarness::NO_AD_SERVER;
  App app(config);
  UiSystem::Options options;
  UiSystem ui(options);
  if (ui.target().offscreen()) {
    std::fprintf(stderr, "no window could be opened (is DISPLAY set?)\n");
    return 1;
  }
  ui.Attach(app.scene());
  app.AddEventHandler([&ui](const SDL_Event& e) { ui.HandleSdlEvent(e); });
  Haptics::SetDevice(std::make_unique<ControllerRumble>());
  double firstPresent = -1, stillFrom = -1, cpu0 = 0;
  int presents = 0, stillPresents = 0, stillFrame = 0;
  app.AddAfterFrame([&] {
    if (!ui.Render()) return;
    app.NoteDrawn();
    ++presents;
    if (firstPresent < 0) firstPresent = bench::MonotonicMs();
  });
  // The loop is watched from the frame's end, and stopped by an event, so that a loop
  // that waits for events between frames is measured as it runs.
  std::thread stopper;
  app.AddAfterFrame([&] {
    double now = bench::MonotonicMs();
    if (first && firstPresent >= 0) app.RequestQuit();
    if (!first && stillFrom < 0 && RemoteDataManager::done && now - firstPresent > 2000) {
      stillFrom = now;
      stillPresents = presents;
      stillFrame = Time::frameCount;
      cpu0 = bench::ProcessCpuMs();
      stopper = std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      });
    }
  });
  if (!BuildGameScene(app)) return 1;
  app.RunRealTime(true);
  if (first) {
    bench::Print("window_first_frame_ms", firstPresent - since);
  } else {
    double wall = (bench::MonotonicMs() - stillFrom) / 1000.0;
    bench::Print("window_still_cpu_percent", (bench::ProcessCpuMs() - cpu0) / 10.0 / wall);
    bench::Print("window_still_presents_per_s", (presents - stillPresents) / wall);
    bench::Print("window_still_frames_per_s", (Time::frameCount - stillFrame) / wall);
  }
  if (stopper.joinable()) stopper.join();
  app.Teardown();
  Haptics::SetDevice(nullptr);
  return 0;
}

int Parse() { return bench::ReportParse(bench::kLargeDocumentCases, [](const std::string& doc) { auto model = RemoteDataReader::Parse(doc); }); }

}  // namespace

int main(int argc, char** argv) {
  Log::SetEcho(false);
  if (argc > 1 && std::strcmp(argv[1], "save") == 0) return Save();
  return bench::RunProbe(argc, argv, {Title, Memory, Busy, Still, Arrive, Parse, Window});
}

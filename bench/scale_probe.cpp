// Costs that must not grow with the content: the case list at 150, 1,500 and 15,000 cases, the
// peak memory per megabyte of the content document, and one very long case title. The game's
// real scene is booted offscreen as bench/game_probe.cpp boots it, one figure set per process.
//   table [rounds] [--keep DIR]  writes the documents, runs every figure set in fresh processes
//                                (rounds paired: each large run beside its small one) and prints
//                                the rows of docs/performance.md
//   make DIR                     writes the documents into DIR
//   list DIR N                   the case list of DIR/cases-N.json, then the play screen
//   document DIR NAME            boots on DIR/NAME.json until ready: the peak resident size
//   longtext DIR NAME            boots on DIR/NAME.json: the case list and the play screen's
//                                title drawn, their CPU time and the peak resident size
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/ContentDocument.h"
#include "engine/app/UiSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/ContentPictures.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/ui/LayerBase.h"
#include "game/ui/LayerManager.h"
#include "tests/support/GameHarness.h"

namespace {
using bench::json;

const int kListSizes[] = {150, 1500, 15000};
const double kDocumentMb[] = {2, 15};
const int kLongText[] = {100000, 500000};

// A case as the list shows it: number, title, one of the shipped pictures, one section.
std::string ListDocument(int cases) {
  json data = json::array();
  for (int c = 0; c < cases; ++c) {
    char picture[32];
    std::snprintf(picture, sizeof picture, "case%02d_after.png", c % 20 + 1);
    json sections = json::array();
    for (int s = 0; s < 1; ++s) sections.push_back(bench::Section(c, s));
    data.push_back({{"stageId", c + 1},
                    {"stageName", "第" + std::to_string(c + 1) + "の事件　" + bench::kThings[c % 5]},
                    {"illust", picture},
                    {"illustSub", picture},
                    {"section", sections}});
  }
  return json({{"data_android", data}, {"status", bench::Status(0)}, {"status_android", bench::Status(1)}}).dump();
}

// The benchmark document with the first case's title `length` characters long.
std::string LongTitleDocument(int length) {
  json doc = json::parse(bench::ContentDocument(20));
  if (length > 0) doc["data_android"][0]["stageName"] = bench::Repeat("長", length);
  return doc.dump();
}

void Write(const std::string& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

int Make(const std::string& dir) {
  std::filesystem::create_directories(dir);
  for (int n : kListSizes) Write(dir + "/cases-" + std::to_string(n) + ".json", ListDocument(n));
  Write(dir + "/doc-small.json", bench::ContentDocument(1));
  for (double mb : kDocumentMb) {
    // About 0.4 MB per 100 cases: grown until the size is reached.
    int cases = int(mb * 250);
    std::string text = bench::ContentDocument(cases);
    while (double(text.size()) < mb * (1 << 20)) text = bench::ContentDocument(cases += 10);
    Write(dir + "/doc-" + std::to_string(int(mb)) + ".json", text);
  }
  Write(dir + "/title-ordinary.json", LongTitleDocument(0));
  for (int n : kLongText) Write(dir + "/title-" + std::to_string(n) + ".json", LongTitleDocument(n));
  return 0;
}

// The game as in a window: every frame drawn (presented when it changed).
struct Game {
  GameHarness harness;
  explicit Game(const std::string& file) : harness("file://" + file, "", 450, 800) {
    harness.app().AddAfterFrame([this] { harness.ui().Render(); });
  }
  void Frames(int n) { harness.app().Advance(n); }
  // Ready, and the pictures the document names that the game does not carry fetched (or
  // refused): they are fetched in order, a few at a time, after the document is accepted.
  bool Ready() {
    if (!harness.FramesUntilContent()) return false;
    const auto& cases = RemoteDataManager::Instance()->GetData();
    for (int i = 0; i < 100000 && !cases.empty() && ContentPictures::StateOf(cases.back()) == ContentPictures::State::Loading; ++i)
      Frames(1);
    return true;
  }
};

double CpuOf(const std::function<void()>& work) {
  double t0 = bench::ThreadCpuMs();
  work();
  return bench::ThreadCpuMs() - t0;
}

int List(const std::string& dir, int cases) {
  Game game(dir + "/cases-" + std::to_string(cases) + ".json");
  if (!game.Ready()) return 1;
  game.Frames(120);
  LayerManager& layers = *LayerManager::Instance();
  double rss0 = bench::StatusMb("VmRSS");
  bench::Print("list_open_ms", CpuOf([&] {
                 layers.SetLayer("StageSelectLayer");
                 game.Frames(1);
               }));
  bench::Print("list_second_ms", CpuOf([&] { game.Frames(60); }));
  layers.SetLayer("TopLayer");
  game.Frames(30);
  bench::Print("list_reopen_ms", CpuOf([&] {
                 layers.SetLayer("StageSelectLayer");
                 game.Frames(1);
               }));
  // A drawn frame: the list moved a little each frame, as under a slow drag, so it is drawn
  // anew every frame; far enough that items leave the view and are given new cases.
  auto& scroll = *layers.GetLayer("StageSelectLayer")->gameObject()->Find("ScrollView")->GetComponent<ScrollRect>();
  std::vector<double> drawn;
  for (int i = 0; i < 240; ++i) {
    drawn.push_back(CpuOf([&] {
      scroll.ScrollBy({0, 37});
      game.Frames(1);
    }));
  }
  bench::Print("list_drawn_frame_ms", bench::Percentile(drawn, 0.5));
  bench::Print("list_rss_growth_mb", bench::StatusMb("VmRSS") - rss0);
  // The list stays in the scene behind the other screens: a second on the play screen after
  // its title presentation.
  game.harness.Do({{"cmd", "call"}, {"op", "Play"}, {"case", 0}});
  game.Frames(300);
  bench::Print("list_play_second_ms", CpuOf([&] { game.Frames(60); }));
  return 0;
}

int Document(const std::string& dir, const std::string& name) {
  std::string file = dir + "/" + name + ".json";
  Game game(file);
  if (!game.Ready()) return 1;
  game.Frames(60);
  bench::Print("document_mb", double(std::filesystem::file_size(file)) / (1 << 20));
  bench::Print("peak_mb", bench::StatusMb("VmHWM"));
  return 0;
}

int LongText(const std::string& dir, const std::string& name) {
  Game game(dir + "/" + name + ".json");
  if (!game.Ready()) return 1;
  game.Frames(60);
  LayerManager& layers = *LayerManager::Instance();
  bench::Print("title_list_ms", CpuOf([&] {
                 layers.SetLayer("StageSelectLayer");
                 game.Frames(1);
               }));
  // The play screen's title presentation of the first case, as the case list starts it, to
  // the question.
  bench::Print("title_play_ms", CpuOf([&] {
                 game.harness.Do({{"cmd", "call"}, {"op", "Play"}, {"case", 0}});
                 game.Frames(300);
               }));
  bench::Print("title_peak_mb", bench::StatusMb("VmHWM"));
  return 0;
}

// ---- the table ----

using Figures = std::map<std::string, double>;

std::string Self() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, size_t(n)) : "scale_probe";
}

Figures Run(const std::string& args) {
  Figures figures;
  FILE* out = popen((Self() + " " + args).c_str(), "r");
  if (!out) return figures;
  char key[128];
  double value;
  while (std::fscanf(out, "%127s %lf", key, &value) == 2) figures[key] = value;
  if (pclose(out) != 0) std::fprintf(stderr, "scale_probe %s failed\n", args.c_str());
  return figures;
}

struct Spread {
  double median, min, max;
};
Spread Of(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  if (values.empty()) return {0, 0, 0};
  return {bench::Percentile(values, 0.5), values.front(), values.back()};
}
std::string Shown(const Spread& s, const char* unit) {
  char text[96];
  std::snprintf(text, sizeof text, "%.2f%s (%.2f-%.2f)", s.median, unit, s.min, s.max);
  return text;
}

int Table(int rounds, const std::string& dir) {
  Make(dir);
  double load[3] = {0, 0, 0};
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = -1;
    std::fclose(f);
  }
  std::printf("load average at the start: %.2f %.2f %.2f; %d rounds; medians with (min-max)\n\n", load[0], load[1],
              load[2], rounds);

  // The case list: per round, each size run beside the smallest; ratios per round.
  const char* listKeys[] = {"list_open_ms", "list_reopen_ms", "list_second_ms", "list_drawn_frame_ms",
                            "list_play_second_ms"};
  std::map<int, std::map<std::string, std::vector<double>>> value, ratio;
  std::map<int, std::vector<double>> rss;
  for (int r = 0; r < rounds; ++r) {
    Figures small = Run("list " + dir + " " + std::to_string(kListSizes[0]));
    for (int n : kListSizes) {
      Figures f = n == kListSizes[0] ? small : Run("list " + dir + " " + std::to_string(n));
      for (const char* k : listKeys) {
        value[n][k].push_back(f[k]);
        ratio[n][k].push_back(small[k] > 0 ? f[k] / small[k] : 0);
      }
      rss[n].push_back(f["list_rss_growth_mb"]);
    }
  }
  std::printf("| case list | 150 cases | 1,500 cases | 15,000 cases | 15,000 against 150 | target |\n|---|---|---|---|---|---|\n");
  const char* names[] = {"opening (first time, with the first frame)", "opening again", "a second of frames on it (60)",
                         "a drawn list frame (scrolling)", "a second of frames on the play screen afterwards"};
  for (int i = 0; i < 5; ++i) {
    std::printf("| %s |", names[i]);
    for (int n : kListSizes) std::printf(" %s |", Shown(Of(value[n][listKeys[i]]), " ms").c_str());
    std::printf(" %s | ≤ 3× |\n", Shown(Of(ratio[kListSizes[2]][listKeys[i]]), "×").c_str());
  }
  std::printf("| resident growth with the list |");
  for (int n : kListSizes) std::printf(" %s |", Shown(Of(rss[n]), " MB").c_str());
  std::printf(" — | — |\n\n");

  // Memory per document megabyte: the peak above the peak with a one-case document.
  std::map<double, std::vector<double>> perMb, peak;
  std::vector<double> smallPeak;
  double sizes[2] = {0, 0};
  for (int r = 0; r < rounds; ++r) {
    Figures small = Run("document " + dir + " doc-small");
    smallPeak.push_back(small["peak_mb"]);
    for (int i = 0; i < 2; ++i) {
      Figures f = Run("document " + dir + " doc-" + std::to_string(int(kDocumentMb[i])));
      sizes[i] = f["document_mb"];
      peak[kDocumentMb[i]].push_back(f["peak_mb"]);
      perMb[kDocumentMb[i]].push_back((f["peak_mb"] - small["peak_mb"]) / f["document_mb"]);
    }
  }
  std::printf("| document | size | peak at ready | peak above a one-case document, per MB | target |\n|---|---|---|---|---|\n");
  std::printf("| one case | — | %s | — | — |\n", Shown(Of(smallPeak), " MB").c_str());
  for (int i = 0; i < 2; ++i)
    std::printf("| %g MB | %.2f MB | %s | %s | ≤ 4 MB |\n", kDocumentMb[i], sizes[i], Shown(Of(peak[kDocumentMb[i]]), " MB").c_str(),
                Shown(Of(perMb[kDocumentMb[i]]), " MB").c_str());
  std::printf("\n");

  // One long case title against the same document with an ordinary one.
  const char* textKeys[] = {"title_list_ms", "title_play_ms", "title_peak_mb"};
  std::map<int, std::map<std::string, std::vector<double>>> tv, tr;
  for (int r = 0; r < rounds; ++r) {
    Figures ordinary = Run("longtext " + dir + " title-ordinary");
    for (int n : kLongText) {
      Figures f = Run("longtext " + dir + " title-" + std::to_string(n));
      for (const char* k : textKeys) {
        tv[0][k].push_back(ordinary[k]);
        tv[n][k].push_back(f[k]);
        tr[n][k].push_back(ordinary[k] > 0 ? f[k] / ordinary[k] : 0);
      }
    }
  }
  std::printf("| one case title | ordinary | 100,000 characters | 500,000 characters | 500,000 against ordinary | target |\n|---|---|---|---|---|---|\n");
  const char* textNames[] = {"case list opened, first frame", "play screen's title presentation (5 s of frames)", "peak memory"};
  const char* units[] = {" ms", " ms", " MB"};
  for (int i = 0; i < 3; ++i) {
    std::printf("| %s | %s |", textNames[i], Shown(Of(tv[0][textKeys[i]]), units[i]).c_str());
    for (int n : kLongText) std::printf(" %s |", Shown(Of(tv[n][textKeys[i]]), units[i]).c_str());
    std::printf(" %s | ≤ 2× |\n", Shown(Of(tr[kLongText[1]][textKeys[i]]), "×").c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Log::SetEcho(false);
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "table") {
    int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    std::string dir = (std::filesystem::temp_directory_path() / ("zk-scale-" + std::to_string(getpid()))).string();
    bool keep = false;
    for (int i = 2; i + 1 < argc; ++i)
      if (std::string(argv[i]) == "--keep") dir = argv[i + 1], keep = true;
    int rc = Table(rounds > 0 ? rounds : 3, dir);
    std::error_code ec;
    if (!keep) std::filesystem::remove_all(dir, ec);
    return rc;
  }
  if (mode == "make" && argc > 2) return Make(argv[2]);
  if (mode == "list" && argc > 3) return List(argv[2], std::atoi(argv[3]));
  if (mode == "document" && argc > 3) return Document(argv[2], argv[3]);
  if (mode == "longtext" && argc > 3) return LongText(argv[2], argv[3]);
  std::fprintf(stderr, "usage: %s table [rounds] [--keep DIR] | make DIR | list DIR N | document DIR NAME | longtext DIR NAME\n",
               argv[0]);
  return 2;
}

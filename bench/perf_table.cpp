// Runs the game's probe (bench/game_probe.cpp) and the bare SDL program (bench/bare_sdl.cpp)
// side by side, several rounds, alternating, and prints the performance table of
// docs/performance.md in Markdown: each figure of the game beside the bare program's, the
// ratio measured in the same run, and the target. scripts/bench builds and runs it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"

extern char** environ;

namespace {

using Figures = std::map<std::string, double>;

// Runs one probe and reads its "key value" lines; --since carries the moment it was started.
Figures Run(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  argv.push_back("--since");
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  char since[64];
  std::snprintf(since, sizeof since, "%.3f", bench::MonotonicMs());
  argv.push_back(since);
  std::vector<char*> raw;
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::string out;
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) out.append(buffer, size_t(n));
  close(pipeFds[0]);
  if (spawned != 0) {
    std::fprintf(stderr, "could not start %s\n", program.c_str());
    return {};
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::fprintf(stderr, "%s failed\n", program.c_str());
  Figures figures;
  std::istringstream lines(out);
  std::string key;
  double value;
  while (lines >> key >> value) figures[key] = value;
  return figures;
}

struct Job {
  std::string name;
  std::vector<std::string> args;
  bool gameOnly = false;  // the bare figure is measured by the game's probe itself
};

// Medians over the rounds, by "game:" / "bare:" + job + key.
Figures Measure(const std::string& dir, int rounds) {
  const std::vector<Job> jobs = {
      {"title", {"title"}},
      {"memory", {"memory"}},
      {"busy750", {"busy", "--size", "750x1334"}},
      {"busy540", {"busy", "--size", "540x960"}},
      {"busy450", {"busy", "--size", "450x800"}},
      {"still", {"still"}},
      {"arrive", {"arrive"}},
      {"parse", {"parse"}},
      {"save", {"save"}, true},
  };
  std::map<std::string, std::vector<double>> all;
  for (int round = 0; round < rounds; ++round)
    for (const Job& job : jobs)
      for (const char* side : {"game", "bare"}) {
        if (job.gameOnly && std::strcmp(side, "bare") == 0) continue;
        std::fprintf(stderr, "round %d: %s %s\n", round + 1, side, job.name.c_str());
        std::string program = dir + (std::strcmp(side, "game") == 0 ? "/game_probe" : "/bare_sdl");
        for (auto& [key, value] : Run(program, job.args))
          all[std::string(side) + ":" + job.name + ":" + key].push_back(value);
      }
  Figures medians;
  for (auto& [key, values] : all) medians[key] = bench::Percentile(values, 0.5);
  return medians;
}

std::string Machine() {
  std::ifstream cpu("/proc/cpuinfo"), mem("/proc/meminfo");
  std::string line, model = "?";
  while (std::getline(cpu, line))
    if (line.rfind("model name", 0) == 0) {
      model = line.substr(line.find(':') + 2);
      break;
    }
  double totalGb = 0;
  while (std::getline(mem, line))
    if (line.rfind("MemTotal:", 0) == 0) totalGb = std::stod(line.substr(9)) / (1024.0 * 1024.0);
  char text[256];
  std::snprintf(text, sizeof text, "%u threads (nproc), %s, %.0f GB memory", std::thread::hardware_concurrency(),
                model.c_str(), totalGb);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : ".";
  int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  Figures f = Measure(dir, rounds);
  auto g = [&](const std::string& job, const std::string& key) { return f["game:" + job + ":" + key]; };
  auto b = [&](const std::string& job, const std::string& key) { return f["bare:" + job + ":" + key]; };
  auto met = [](bool ok) { return ok ? "met" : "**not met**"; };

  std::printf("| figure | game | bare SDL | ratio | target | |\n|---|---|---|---|---|---|\n");
  auto row = [&](const char* figure, double game, double bare, const char* unit, const std::string& target,
                 const char* verdict) {
    char ratio[32] = "—", bareText[48] = "—";
    if (bare > 0) {
      std::snprintf(ratio, sizeof ratio, "%.2f×", game / bare);
      std::snprintf(bareText, sizeof bareText, "%.1f %s", bare, unit);
    }
    std::printf("| %s | %.1f %s | %s | %s | %s | %s |\n", figure, game, unit, bareText, ratio, target.c_str(), verdict);
  };
  double firstRatio = g("title", "first_frame_ms") / b("title", "first_frame_ms");
  row("first title frame (start of the process to the first frame)", g("title", "first_frame_ms"),
      b("title", "first_frame_ms"), "ms", "≤ 1.3×", met(firstRatio <= 1.3));
  row("peak memory at the title", g("title", "title_peak_mb"), b("title", "title_peak_mb"), "MB", "—", "");
  double screens = g("memory", "screens_peak_mb"), bareScreens = b("memory", "screens_peak_mb");
  row("peak memory after every screen and dialog", screens, bareScreens, "MB", "≤ bare + 30 MB",
      met(screens <= bareScreens + 30));
  double first100 = g("memory", "rss_highest_changes_1_100_mb"), last100 = g("memory", "rss_highest_changes_901_1000_mb");
  char flat[128];
  std::snprintf(flat, sizeof flat, "highest %.1f MB over changes 1-100, %.1f over 901-1000; peak %.1f", first100, last100,
                g("memory", "changes_peak_mb"));
  std::printf("| memory over 1000 screen changes | %s | — | — | flat | %s |\n", flat, met(last100 <= first100 + 2));
  double busy750 = g("busy750", "busy_median_ms"), busy540 = g("busy540", "busy_median_ms");
  for (const char* size : {"750", "540", "450"}) {
    std::string job = std::string("busy") + size;
    double game = g(job, "busy_median_ms"), bare = b(job, "busy_median_ms");
    std::string figure = std::string("CPU per frame, busy screen (burst over the cross-fade) ") +
                         (size == std::string("750") ? "750×1334" : size == std::string("540") ? "540×960" : "450×800") +
                         ", median";
    bool capped = size != std::string("540");
    row(figure.c_str(), game, bare, "ms", capped ? "≤ 1.0×" : "—", capped ? met(game <= bare) : "");
    std::printf("| … p99 | %.1f ms | %.1f ms | %.2f× | — | |\n", g(job, "busy_p99_ms"), b(job, "busy_p99_ms"),
                g(job, "busy_p99_ms") / b(job, "busy_p99_ms"));
  }
  std::printf("| busy frame 540×960 against 750×1334 (game) | %.2f× | %.2f× | — | ≤ 0.7× | %s |\n",
              busy540 / busy750, b("busy540", "busy_median_ms") / b("busy750", "busy_median_ms"),
              met(busy540 <= 0.7 * busy750));
  row("still screen: CPU (% of a core)", g("still", "still_cpu_percent"), b("still", "still_cpu_percent"), "%", "—",
      "");
  row("still screen: presents per second", g("still", "still_presents_per_s"), b("still", "still_presents_per_s"),
      "/s", "—", "");
  row("content parse (into the model; bare: a JSON tree)", g("parse", "parse_ms_per_mb"), b("parse", "parse_ms_per_mb"),
      "ms/MB", "≤ 50 ms/MB", met(g("parse", "parse_ms_per_mb") <= 50));
  row("longest frame while a 5 MB document arrives", g("arrive", "arrive_longest_frame_ms"),
      b("arrive", "arrive_longest_frame_ms"), "ms", "≤ 20 ms",
      met(g("arrive", "arrive_longest_frame_ms") <= 20 && g("arrive", "arrive_accepted") == 1));
  char saveFigure[160];
  std::snprintf(saveFigure, sizeof saveFigure,
                "save write during play (the frame that writes %.0f bytes to both files; beside it: the two "
                "files written by plain calls)",
                g("save", "save_bytes"));
  row(saveFigure, g("save", "save_frame_ms"), g("save", "save_plain_write_ms"), "ms", "≤ plain + 1 ms",
      met(g("save", "save_frame_ms") <= g("save", "save_plain_write_ms") + 1));
  std::printf("| … p99; a frame without a write | %.1f ms; %.1f ms | — | — | — | |\n", g("save", "save_frame_p99_ms"),
              g("save", "save_quiet_frame_ms"));
  std::time_t now = std::time(nullptr);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
  std::printf("\nMedians of %d rounds, measured %s on %s.\n", rounds, date, Machine().c_str());
  return 0;
}

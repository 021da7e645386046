// Runs the game's probe (bench/game_probe.cpp) and the bare SDL program (bench/bare_sdl.cpp)
// side by side, several rounds, and prints the performance table of docs/performance.md in
// Markdown: each figure of the game beside the bare program's (medians over the rounds), the
// ratio taken in each round, where both ran one after the other, with its median, lowest and
// highest, and the target. A row is one entry of the list in main: the job that prints the
// figure (the list in Measure), the figure's key, its unit and its target. scripts/bench
// builds and runs it; the window rows need a display (scripts/bench starts Xvfb).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"

// POSIX leaves this declaration to the program; Run passes it on so that a probe inherits this
// process's environment.
extern char** environ;

namespace {

using Figures = std::map<std::string, double>;

// The environment of a job: the runner's, with some variables set and some removed.
struct Env {
  std::vector<std::pair<std::string, std::string>> set;
  std::vector<std::string> unset;
};

std::vector<std::string> Environment(const Env& env) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e, name = entry.substr(0, entry.find('='));
    bool dropped = false;
    for (const std::string& u : env.unset) dropped |= name == u;
    for (const auto& [k, v] : env.set) dropped |= name == k;
    if (!dropped) out.push_back(entry);
  }
  for (const auto& [k, v] : env.set) out.push_back(k + "=" + v);
  return out;
}

// Runs one probe and reads its "key value" lines; --since carries the moment it was started.
Figures Run(const std::string& program, const std::vector<std::string>& args, const Env& env) {
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  argv.push_back("--since");
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<std::string> envText = Environment(env);
  std::vector<char*> envp;
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  char since[64];
  std::snprintf(since, sizeof since, "%.3f", bench::MonotonicMs());
  argv.push_back(since);
  std::vector<char*> raw;
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, raw.data(), envp.data());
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
  Env env;
  bool window = false;    // needs a display
  bool gameOnly = false;  // the bare figure is measured by the game's probe itself
};

// Median, lowest and highest of a figure over the rounds.
struct Stat {
  double median = 0, min = 0, max = 0;
  bool any = false;
};
Stat Of(const std::vector<double>& values) {
  if (values.empty()) return {};
  return {bench::Percentile(values, 0.5), *std::min_element(values.begin(), values.end()),
          *std::max_element(values.begin(), values.end()), true};
}

// Every figure of every round, by side ("game", "bare"), job and key.
struct Results {
  std::map<std::string, std::vector<double>> values;
  std::vector<double>& At(const std::string& side, const std::string& job, const std::string& key) {
    return values[side + ":" + job + ":" + key];
  }
  Stat Side(const std::string& side, const std::string& job, const std::string& key) {
    return Of(At(side, job, key));
  }
  // The ratio game / bare taken round by round (each round runs both, one after the other).
  Stat Ratio(const std::string& job, const std::string& key) {
    std::vector<double>& g = At("game", job, key);
    std::vector<double>& b = At("bare", job, key);
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(g.size(), b.size()); ++i)
      if (b[i] > 0) ratios.push_back(g[i] / b[i]);
    return Of(ratios);
  }
};

// Sound for the window rows, set up the same way on both sides: SDL's default driver order
// with ALSA given a configuration without any device (as on a machine without a sound
// card), or ALSA's null device, which plays into nothing as a card would.
Env Sound(const std::string& dir, bool device) {
  std::string file = dir + (device ? "/bench-alsa-null.conf" : "/bench-alsa-none.conf");
  std::ofstream(file) << (device ? "pcm.!default { type null }\n" : "");
  Env env{{{"ALSA_CONFIG_PATH", file}}, {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}};
  if (device) env.set.push_back({"SDL_AUDIODRIVER", "alsa"});
  return env;
}

Results Measure(const std::string& dir, int rounds, bool display) {
  const std::vector<Job> jobs = {
      {"title", {"title"}},
      {"memory", {"memory"}},
      {"busy750", {"busy", "--size", "750x1334"}},
      {"busy540", {"busy", "--size", "540x960"}},
      {"busy450", {"busy", "--size", "450x800"}},
      {"still", {"still"}},
      {"arrive", {"arrive"}},
      {"parse", {"parse"}},
      {"window", {"window-first"}, Sound(dir, false), true},
      {"window_sound", {"window-first"}, Sound(dir, true), true},
      {"window_still", {"window-still"}, Sound(dir, false), true},
      {"save", {"save"}, {}, false, true},
  };
  Results results;
  for (int round = 0; round < rounds; ++round)
    for (const Job& job : jobs) {
      if (job.window && !display) continue;
      // The side that runs first alternates from round to round.
      const char* sides[2] = {"game", "bare"};
      if (round % 2) std::swap(sides[0], sides[1]);
      for (const char* side : sides) {
        if (job.gameOnly && std::strcmp(side, "bare") == 0) continue;
        std::fprintf(stderr, "round %d: %s %s\n", round + 1, side, job.name.c_str());
        std::string program = dir + (std::strcmp(side, "game") == 0 ? "/game_probe" : "/bare_sdl");
        for (auto& [key, value] : Run(program, job.args, job.env)) results.At(side, job.name, key).push_back(value);
      }
    }
  return results;
}

// One line of the table: a figure both sides print, and its target on the ratio (or on
// the game's own figure). New rows go in the list in main.
struct Row {
  std::string figure, job, key, unit;
  std::string target = "—";
  std::function<bool(const Stat& game, const Stat& bare, const Stat& ratio)> met = nullptr;
};

std::string Number(double v, const char* unit) {
  char text[48];
  std::snprintf(text, sizeof text, v != 0 && std::abs(v) < 0.1 ? "%.3f %s" : "%.1f %s", v, unit);
  return text;
}

void Print(Results& r, const Row& row) {
  Stat game = r.Side("game", row.job, row.key), bare = r.Side("bare", row.job, row.key);
  if (!game.any) return;
  Stat ratio = r.Ratio(row.job, row.key);
  std::string bareText = bare.any ? Number(bare.median, row.unit.c_str()) : "—", ratioText = "—";
  if (ratio.any) {
    char text[96];
    std::snprintf(text, sizeof text, "%.2f× (%.2f–%.2f)", ratio.median, ratio.min, ratio.max);
    ratioText = text;
  }
  const char* verdict = !row.met ? "" : row.met(game, bare, ratio) ? "met" : "**not met**";
  std::printf("| %s | %s | %s | %s | %s | %s |\n", row.figure.c_str(), Number(game.median, row.unit.c_str()).c_str(),
              bareText.c_str(), ratioText.c_str(), row.target.c_str(), verdict);
}

// Targets on the median ratio of the paired rounds, and on the game's median.
auto RatioAtMost(double most) {
  return [most](const Stat&, const Stat&, const Stat& ratio) { return ratio.any && ratio.median <= most; };
}
auto GameAtMost(double most) {
  return [most](const Stat& game, const Stat&, const Stat&) { return game.median <= most; };
}

// Describes the machine from Linux's /proc. Where a file or its line is absent, the model stays
// "?" and the memory 0.
std::string Machine() {
  std::ifstream cpu("/proc/cpuinfo"), mem("/proc/meminfo");
  std::string line, model = "?";
  while (std::getline(cpu, line))
    if (line.rfind("model name", 0) == 0) {
      // Skips the colon and the blank after it. The first processor's entry is enough.
      model = line.substr(line.find(':') + 2);
      break;
    }
  // MemTotal is given in kB, so two divisions by 1024 make GB: 16777216 kB becomes 16. stod skips
  // the leading blanks and stops before the unit.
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
  const char* display = std::getenv("DISPLAY");
  bool windows = display && *display;
  if (!windows) std::fprintf(stderr, "no DISPLAY: the window rows are left out\n");
  double load[3] = {0, 0, 0};
  getloadavg(load, 3);
  Results r = Measure(dir, rounds, windows);
  double loadAfter[3] = {0, 0, 0};
  getloadavg(loadAfter, 3);

  std::printf("| figure | game | bare SDL | ratio, median of the rounds (lowest–highest) | target | |\n"
              "|---|---|---|---|---|---|\n");
  const std::vector<Row> rows = {
      {"first title frame (start of the process to the first frame), offscreen, sound off", "title",
       "first_frame_ms", "ms", "≤ 1.3×", RatioAtMost(1.3)},
      {"first title frame in a window, no sound device", "window", "window_first_frame_ms", "ms", "≤ 1.2×",
       RatioAtMost(1.2)},
      {"first title frame in a window, a sound device (ALSA's null device)", "window_sound",
       "window_first_frame_ms", "ms", "≤ 1.2×", RatioAtMost(1.2)},
      {"peak memory at the title", "title", "title_peak_mb", "MB"},
      {"peak memory after every screen and dialog", "memory", "screens_peak_mb", "MB", "≤ bare + 30 MB",
       [](const Stat& g, const Stat& b, const Stat&) { return g.median <= b.median + 30; }},
      {"CPU per frame, busy screen (burst over the cross-fade) 750×1334, median", "busy750", "busy_median_ms",
       "ms", "≤ 1.0×", RatioAtMost(1.0)},
      {"… p99", "busy750", "busy_p99_ms", "ms"},
      {"CPU per frame, busy screen (burst over the cross-fade) 540×960, median", "busy540", "busy_median_ms",
       "ms"},
      {"… p99", "busy540", "busy_p99_ms", "ms"},
      {"CPU per frame, busy screen (burst over the cross-fade) 450×800, median", "busy450", "busy_median_ms",
       "ms", "≤ 1.0×", RatioAtMost(1.0)},
      {"… p99", "busy450", "busy_p99_ms", "ms"},
      {"still title in a window: CPU (% of a core; bare: redraws only when the window asks)", "window_still",
       "window_still_cpu_percent", "%", "≤ 2×", RatioAtMost(2.0)},
      {"… frames run per second (game)", "window_still", "window_still_frames_per_s", "/s"},
      {"… presents per second", "window_still", "window_still_presents_per_s", "/s"},
      {"still title offscreen, the wall clock driven by the probe: CPU (% of a core; bare: 60 redraws a second)",
       "still", "still_cpu_percent", "%"},
      {"content parse (into the model; bare: a JSON tree)", "parse", "parse_ms_per_mb", "ms/MB", "≤ 50 ms/MB",
       GameAtMost(50)},
      {"longest frame while a 5 MB document arrives", "arrive", "arrive_longest_frame_ms", "ms", "≤ 20 ms",
       [&r](const Stat& g, const Stat&, const Stat&) {
         return g.median <= 20 && r.Side("game", "arrive", "arrive_accepted").min == 1;
       }},
  };
  for (const Row& row : rows) Print(r, row);

  // Figures of the game alone.
  Stat first100 = r.Side("game", "memory", "rss_highest_changes_1_100_mb");
  Stat last100 = r.Side("game", "memory", "rss_highest_changes_901_1000_mb");
  std::printf("| memory over 1000 screen changes | highest %.1f MB over changes 1-100, %.1f over 901-1000; peak %.1f "
              "| — | — | flat | %s |\n",
              first100.median, last100.median, r.Side("game", "memory", "changes_peak_mb").median,
              last100.median <= first100.median + 2 ? "met" : "**not met**");
  std::vector<double>& g540 = r.At("game", "busy540", "busy_median_ms");
  std::vector<double>& g750 = r.At("game", "busy750", "busy_median_ms");
  std::vector<double> scale;
  for (size_t i = 0; i < std::min(g540.size(), g750.size()); ++i) scale.push_back(g540[i] / g750[i]);
  Stat s = Of(scale);
  std::printf("| busy frame 540×960 against 750×1334 (game), per round | %.2f× (%.2f–%.2f) | — | — | ≤ 0.7× | %s |\n",
              s.median, s.min, s.max, s.median <= 0.7 ? "met" : "**not met**");
  const double saveFrame = r.Side("game", "save", "save_frame_ms").median;
  const double savePlain = r.Side("game", "save", "save_plain_write_ms").median;
  std::printf("| save write during play (the frame that writes %.0f bytes to both files; beside it: the two files "
              "written by plain calls) | %.1f ms | %.1f ms | %.2f× | ≤ plain + 1 ms | %s |\n",
              r.Side("game", "save", "save_bytes").median, saveFrame, savePlain,
              savePlain > 0 ? saveFrame / savePlain : 0.0, saveFrame <= savePlain + 1 ? "met" : "**not met**");
  std::printf("| … p99; a frame without a write | %.1f ms; %.1f ms | — | — | — | |\n",
              r.Side("game", "save", "save_frame_p99_ms").median, r.Side("game", "save", "save_quiet_frame_ms").median);

  std::time_t now = std::time(nullptr);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
  std::printf("\n%d rounds, measured %s on %s; load average (1, 5, 15 min) %.2f %.2f %.2f at the start, "
              "%.2f %.2f %.2f at the end.\n",
              rounds, date, Machine().c_str(), load[0], load[1], load[2], loadAfter[0], loadAfter[1], loadAfter[2]);
  return 0;
}

#pragma once
// Small measuring helpers shared by the probes of the performance table: clocks, the
// process's memory, and the "key value" lines a probe prints for scripts/bench.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace bench {

inline double Ms(clockid_t clock) {
  timespec ts;
  clock_gettime(clock, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
inline double MonotonicMs() { return Ms(CLOCK_MONOTONIC); }
inline double ThreadCpuMs() { return Ms(CLOCK_THREAD_CPUTIME_ID); }
inline double ProcessCpuMs() { return Ms(CLOCK_PROCESS_CPUTIME_ID); }

// A field of /proc/self/status in MB ("VmHWM" is the peak resident size, "VmRSS" the current one).
inline double StatusMb(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}

inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t at = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
  return values[at];
}

inline void Print(const std::string& key, double value) { std::printf("%s %.3f\n", key.c_str(), value); }

// The moment the runner started this process (CLOCK_MONOTONIC ms, passed as --since).
inline double Since(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--since") return std::stod(argv[i + 1]);
  return MonotonicMs();
}

// The size of the busy screen's window, given as "--size WxH".
inline std::pair<int, int> WindowSize(int argc, char** argv, int w = 450, int h = 800) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--size") std::sscanf(argv[i + 1], "%dx%d", &w, &h);
  return {w, h};
}

// The size of the document of the arrival probe: at about 0.4 MB per 100 cases, 5 MB.
constexpr int kLargeDocumentCases = 1250;

// The figure sets of a probe, one per mode; RunProbe runs the one the first argument names.
struct Probe {
  // With firstOnly, the title figure set stops after the first frame (for profiling it).
  std::function<int(double since, bool firstOnly)> title;
  std::function<int()> memory;
  std::function<int(int width, int height)> busy;
  std::function<int()> still, arrive, parse;
  // In a real window (DISPLAY set): the first frame, or the still title (`first` false).
  std::function<int(double since, bool first)> window;
};

inline int RunProbe(int argc, char** argv, const Probe& probe) {
  double since = Since(argc, argv);
  auto [w, h] = WindowSize(argc, argv);
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "title" || mode == "first") return probe.title(since, mode == "first");
  if (mode == "memory") return probe.memory();
  if (mode == "busy") return probe.busy(w, h);
  if (mode == "still") return probe.still();
  if (mode == "arrive") return probe.arrive();
  if (mode == "parse") return probe.parse();
  if (mode == "window-first" || mode == "window-still") return probe.window(since, mode == "window-first");
  std::fprintf(stderr, "usage: %s title|first|memory|busy|still|arrive|parse|window-first|window-still [--size WxH] [--since MS]\n", argv[0]);
  return 2;
}

}  // namespace bench

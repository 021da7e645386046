// Cost of reading the stage content document into the model, the one parse of every start.
// The document is generated in memory (bench/ContentDocument.h, 100 cases). The bare tree
// parse of the same text is measured beside it as the floor that the model mapping adds to.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/ContentDocument.h"
#include "game/content/RemoteDataReader.h"

namespace {
using bench::json;

const std::string& Document() {
  static const std::string text = bench::ContentDocument();
  return text;
}

using Clock = std::chrono::steady_clock;

// Wall time of the whole loop per megabyte read (1 MB = 2^20 bytes), as a plain number.
void Report(benchmark::State& state, Clock::time_point start) {
  const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const double megabytes = static_cast<double>(Document().size()) / (1024.0 * 1024.0);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Document().size()));
  state.counters["ms_per_MB"] = milliseconds / (static_cast<double>(state.iterations()) * megabytes);
  state.counters["doc_KB"] = static_cast<double>(Document().size()) / 1024.0;
}

void BM_ContentIntoModel(benchmark::State& state) {
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    auto remote = RemoteDataReader::Parse(Document());
    benchmark::DoNotOptimize(remote);
  }
  Report(state, start);
}
BENCHMARK(BM_ContentIntoModel)->Unit(benchmark::kMillisecond);

void BM_BareTreeParseFloor(benchmark::State& state) {
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    json tree = json::parse(Document());
    benchmark::DoNotOptimize(tree);
  }
  Report(state, start);
}
BENCHMARK(BM_BareTreeParseFloor)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();

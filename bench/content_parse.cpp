// Cost of reading the stage content document into the model, the one parse of every start.
// The document is generated in memory: 100 cases of 5 sections with Japanese texts of the
// lengths the cases use. The bare tree parse of the same text is measured beside it as the
// floor that the model mapping adds to.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "game/content/RemoteDataReader.h"

namespace {
using json = nlohmann::json;

const char* const kPlaces[] = {"古い洋館の書斎", "雨の夜の駅のホーム", "港の倉庫", "山あいの温泉旅館", "商店街の時計店"};
const char* const kThings[] = {"消えた指輪", "割れた花瓶", "止まった柱時計", "濡れた足跡", "破られた手紙"};
const char* const kWords[] = {"か", "ぎ", "は", "い", "ろ", "ま", "ど", "の", "し", "た"};

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

json Section(int c, int s) {
  const std::string place = kPlaces[(c + s) % 5];
  const std::string thing = kThings[(c * 3 + s) % 5];
  json section = {
      {"sectionId", s + 1},
      {"sectionName", "第" + std::to_string(s + 1) + "問"},
      {"question", place + "で" + thing + "が見つかった。犯人が最後に触ったものはどれか、絵の中から探して選んでください。"},
      {"question_image", "q_" + std::to_string(c + 1) + "_" + std::to_string(s + 1) + ".png"},
      {"answer", Repeat("よく見ると" + thing + "のそばに小さな傷が残っている。", 2) +
                     "事件の前にはなかったこの傷こそが、犯人がここにいた証拠だ。"},
      {"hint", place + "の右側、光が当たっているあたりをよく見てみよう。"},
      {"answer_x", 120 + 37 * s},
      {"answer_y", 400 - 23 * s},
      {"answer_w", 80},
      {"answer_h", 60},
      {"answer_image", "a_" + std::to_string(c + 1) + "_" + std::to_string(s + 1) + ".png"},
      {"correct", s == 4 ? "かぎ" : ""},
  };
  for (int w = 0; w < 10; ++w) section["w" + std::to_string(w + 1)] = kWords[(w + s) % 10];
  return section;
}

json Status(int shift) {
  return {{"isReview", 0},          {"review_mode", 0},         {"version", "1.0.3"},
          {"share_link", "https://example.com/app/zuiketsu"},   {"share_msg", "事件を解決しよう"},
          {"hint_review", 1},       {"trap_count", 3 + shift},  {"trap_time", 1.5},
          {"interstitial_count", 2}, {"review_count", 5},       {"cpe_stage_id", 3},
          {"cpe_section_id", 2},    {"qa_trap_count", 2},       {"question_num", 3},
          {"trap_on", 1},           {"rectangle_on", 1},        {"admob_ratio", 40},
          {"admob_ratio_2", 20},    {"admob_ratio_3", 10},      {"admob_ratio_4", 10},
          {"admob_ratio_5", 10},    {"adg_ratio", 10},          {"five_ratio", 0},
          {"trap_admob_ratio", 50}, {"trap_admob_ratio_2", 20}, {"trap_admob_ratio_3", 10},
          {"trap_admob_ratio_4", 10}, {"trap_admob_ratio_5", 0}, {"trap_five_ratio", 0},
          {"trap_adg_ratio", 10}};
}

std::string ContentDocument() {
  json cases = json::array();
  for (int c = 0; c < 100; ++c) {
    json sections = json::array();
    for (int s = 0; s < 5; ++s) sections.push_back(Section(c, s));
    cases.push_back({{"stageId", c + 1},
                     {"stageName", "第" + std::to_string(c + 1) + "の事件　" + kThings[c % 5]},
                     {"illustSub", "stage_" + std::to_string(c + 1) + "_before.png"},
                     {"illust", "stage_" + std::to_string(c + 1) + ".png"},
                     {"section", sections}});
  }
  json traps = json::array({{{"avarage", 2.5}, {"appear", 0.3}}, {{"avarage", 4.0}, {"appear", 0.1}}});
  json document = {{"prologue", "私は探偵だ。\n小さな町の事件を解いている。\n今日も依頼が届いた。\nさあ、現場へ向かおう。"},
                   {"data_android", cases},
                   {"status", Status(0)},
                   {"status_android", Status(1)},
                   {"trap_android", traps}};
  return document.dump();
}

const std::string& Document() {
  static const std::string text = ContentDocument();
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

/*
 * Builds a synthetic JSON document in memory and times a caller's parser on it. ContentDocument
 * nests Section objects inside cases, adds two Status objects and the traps, and returns the
 * serialized text; ReportParse hands that text to a callback and prints the figures. The values
 * come from the case and section indices or are fixed, with no clock or random source, so one case
 * count gives the same text on every run and different parsers can be compared on equal input.
 */
#pragma once
// A stage content document generated in memory for the benchmarks: cases of 5 sections
// with Japanese texts of the lengths the cases use, both status blocks and traps. About
// 0.4 MB per 100 cases.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"

namespace bench {
using json = nlohmann::json;


// The code below indexes this table and kThings modulo 5 and kWords modulo 10 with literal
// numbers, so a change in a table's length needs the same change there.
inline const char* const kPlaces[] = {"古い洋館の書斎", "雨の夜の駅のホーム", "港の倉庫", "山あいの温泉旅館", "商店街の時計店"};
inline const char* const kThings[] = {"消えた指輪", "割れた花瓶", "止まった柱時計", "濡れた足跡", "破られた手紙"};
inline const char* const kWords[] = {"か", "ぎ", "は", "い", "ろ", "ま", "ど", "の", "し", "た"};

inline std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Both indices count from 0, while the ids and file names written out count from 1. For c = 1 and
// s = 2 the place is entry (1 + 2) % 5 = 3, the thing is entry (3 + 2) % 5 = 0, and the question
// picture is q_2_3.png.
inline json Section(int c, int s) {
  const std::string place = kPlaces[(c + s) % 5];
  // The step of 3 per case keeps place and thing from moving in lockstep: five cases of five
  // sections use each of the 25 pairs once before they repeat.
  const std::string thing = kThings[(c * 3 + s) % 5];
  // Each inner pair starts with a string, which makes nlohmann/json build an object from the list
  // instead of an array of arrays.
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
  // Adds keys w1 to w10, with the row of characters rotated by the section index: for s = 4, w1
  // takes entry 4 and w7 wraps round to entry 0.
  for (int w = 0; w < 10; ++w) section["w" + std::to_string(w + 1)] = kWords[(w + s) % 10];
  return section;
}

// Only trap_count depends on shift: 3 for shift 0 and 4 for shift 1, so the two blocks of a
// document can be told apart.
inline json Status(int shift) {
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

inline std::string ContentDocument(int caseCount = 100) {
  // Starting from an explicit array makes a count of 0 serialize as [] and not as null.
  json cases = json::array();
  for (int c = 0; c < caseCount; ++c) {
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

// Times `parse` on a document of `cases` cases (five runs, the median) and prints the
// document's size and the time per MB.
inline int ReportParse(int cases, const std::function<void(const std::string&)>& parse) {
  // Generated before the clock starts, so building the text is not part of the figures.
  std::string doc = ContentDocument(cases);
  std::vector<double> ms;
  for (int i = 0; i < 5; ++i) {
    double t0 = MonotonicMs();
    // Whatever the callback builds and drops before it returns has its destruction timed as well.
    parse(doc);
    ms.push_back(MonotonicMs() - t0);
  }
  double mb = double(doc.size()) / (1 << 20);
  Print("document_mb", mb);
  // With five samples the median is the third smallest, so one slow first run does not move it.
  Print("parse_ms_per_mb", Percentile(ms, 0.5) / mb);
  return 0;
}

}  // namespace bench

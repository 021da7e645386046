#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/tools/ChildProcess.h"
#include "tools/content-lint/Heatmap.h"
#include "tools/content-lint/HeatmapRenderer.h"
#include "tools/content-lint/TapLog.h"

// The heatmap of a hand-written log over a document of one case with two region-tap
// sections on 200x100 pictures.
namespace {
using json = nlohmann::json;

void WritePng(const std::string& file, int w, int h) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 120, 120, 200, 255));
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

std::string Document() {
  // Section 1 (before picture): x 20-80, y 10-70. Section 2 (after): x 20-80, y 20-80.
  json s1 = {{"sectionId", 1}, {"correct", ""}, {"answer_x", 50}, {"answer_y", 40}, {"answer_w", 60}, {"answer_h", 60}};
  json s2 = {{"sectionId", 2}, {"correct", ""}, {"answer_x", 50}, {"answer_y", 50}, {"answer_w", 60}, {"answer_h", 60}};
  json c = {{"stageId", 1}, {"stageName", "t"}, {"illustSub", "before.png"}, {"illust", "after.png"},
            {"section", {s1, s2}}};
  return json{{"data_android", {c}}, {"data", {c}}, {"status", json::object()}, {"status_android", json::object()}}
      .dump();
}

std::string Tap(int section, double x, double y, bool right, int before, double seconds) {
  return json{{"time_ms", 1}, {"event", "answer"}, {"input", "tap"}, {"case", 1}, {"section", section}, {"x", x},
              {"y", y}, {"right", right}, {"seconds", seconds}, {"taps_before", before}}
             .dump() +
         "\n";
}

// Section 1: four players, the first right at once, three near misses and two far ones.
// Section 2: five players whose first taps all gather on one spot, then right.
std::string Log() {
  std::string log = "{\"time_ms\":1,\"event\":\"Top\"}\n";
  log += Tap(1, 50, 40, true, 0, 2);
  log += Tap(1, 90, 40, false, 0, 1) + Tap(1, 70, 60, true, 1, 4);
  log += Tap(1, 85, 72, false, 0, 1) + Tap(1, 100, 40, false, 1, 2) + Tap(1, 30, 20, true, 2, 6);
  log += Tap(1, 150, 50, false, 0, 1) + Tap(1, 95, 95, false, 1, 2) + Tap(1, 40, 60, true, 2, 8);
  const double spot[][2] = {{160, 30}, {162, 32}, {158, 29}, {161, 28}, {159, 31}};
  double seconds[] = {3, 3, 4, 5, 6};
  for (int p = 0; p < 5; ++p) log += Tap(2, spot[p][0], spot[p][1], false, 0, 1) + Tap(2, 50, 50, true, 1, seconds[p]);
  return log;
}

struct HeatmapTest : ::testing::Test {
  void SetUp() override {
    WritePng(assets.file("illust/stage/before.png"), 200, 100);
    WritePng(assets.file("illust/stage/after.png"), 200, 100);
  }
  Heatmap Build(const std::string& log) {
    TapLog read;
    read.ReadText(log, "players.log");
    problems = read.problems();
    Heatmap heatmap(assets.path());
    EXPECT_TRUE(heatmap.Build(Document(), read.events()));
    problems.insert(problems.end(), heatmap.problems().begin(), heatmap.problems().end());
    return heatmap;
  }
  TempDir assets;
  TempDir out;
  std::vector<std::string> problems;
};

TEST_F(HeatmapTest, FiguresAndWarningsOfEachSection) {
  Heatmap heatmap = Build(Log());
  EXPECT_TRUE(problems.empty());
  const std::string table = heatmap.Table();
  EXPECT_NE(table.find("data_android[0].section[0]          4      9         25%      5.0 s        60%  -"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("data_android[0].section[1]          5     10          0%      4.0 s         0%  (160, 30) x5"),
            std::string::npos)
      << table;

  auto findings = heatmap.Findings();
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].ToString(),
            "warning: data_android[0].section[0] (case 1, section 1): 60% of the 5 wrong taps fell within 20 pixels of the answer "
            "rectangle: it is probably too tight for its clue");
  EXPECT_EQ(findings[1].ToString(),
            "warning: data_android[0].section[1] (case 1, section 2): 5 of the 5 wrong taps gather around (160, 30): players may see a "
            "second answer there");
}

TEST_F(HeatmapTest, TheRenderedPictureHasTheDotsWhereTheTapsWere) {
  Heatmap heatmap = Build(Log());
  auto result = HeatmapRenderer(assets.path()).Render(heatmap, out.path());
  ASSERT_EQ(result.written.size(), 2u);
  SDL_Surface* loaded = IMG_Load(out.file("case01_section1_heatmap.png").c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  auto pixel = [&](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(png->pixels) + y * png->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };
  auto is = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  EXPECT_EQ(png->w, 200);
  EXPECT_GT(png->h, 100);  // the caption below
  for (auto [x, y] : {std::pair{50, 40}, {70, 60}, {30, 20}, {40, 60}})
    EXPECT_TRUE(is(pixel(x, y), HeatmapRenderer::RIGHT)) << x << "," << y;
  for (auto [x, y] : {std::pair{90, 40}, {85, 72}, {150, 50}, {95, 95}})
    EXPECT_TRUE(is(pixel(x, y), HeatmapRenderer::WRONG)) << x << "," << y;
  // Far from every tap the picture is only paled (its blue-grey toward white), no dot.
  SDL_Color plain = pixel(190, 5);
  EXPECT_FALSE(is(plain, HeatmapRenderer::RIGHT) || is(plain, HeatmapRenderer::WRONG));
  EXPECT_GT(plain.b, plain.r);
  // The shading reddens the picture where the far taps fell, away from their dots.
  SDL_Color shaded = pixel(150, 60);
  EXPECT_GT(shaded.r, plain.r);
  SDL_FreeSurface(png);
}

TEST_F(HeatmapTest, DamagedLinesUnknownSectionsAndHugeCoordinatesAreReportedAndSkipped) {
  std::string log = Log();
  log += "not json at all\n";
  log += "{\"event\":\"answer\",\"case\":1}\n";
  log += "{\"event\":\"answer\",\"case\":1,\"section\":1,\"x\":\"a\",\"y\":2,\"right\":true,\"seconds\":1,"
         "\"taps_before\":0}\n";
  log += "{\"event\":\"answer\",\"case\":1,\"section\":1,\"x\":1,\"y\":2,\"right\":true,\"seconds\":1,"
         "\"taps_before\":99999999999}\n";
  log += std::string(TapLog::MAX_LINE + 1, '{') + "\n";
  log += Tap(9, 50, 40, true, 0, 1);                // no section 9
  log += Tap(1, 1e300, 40, false, 0, 1);            // far outside the picture
  log += Tap(2, -50, 1e9, false, 0, 1);
  Heatmap heatmap = Build(log);
  ASSERT_EQ(problems.size(), 8u) << ::testing::PrintToString(problems);
  for (size_t i = 0; i < 5; ++i) EXPECT_NE(problems[i].find("damaged line skipped"), std::string::npos) << problems[i];
  EXPECT_EQ(problems[0].substr(0, 15), "players.log:21:");
  EXPECT_NE(problems[5].find("case 1 section 9 is not in the document"), std::string::npos);
  EXPECT_NE(problems[6].find("lies outside the 200x100 picture of data_android[0].section[0]"), std::string::npos);
  EXPECT_EQ(heatmap.skipped(), 3);
  // The figures are those of the sound lines alone.
  EXPECT_EQ(heatmap.sections()[0].taps, 9);
  EXPECT_EQ(heatmap.sections()[1].taps, 10);
}
// The command line on the shipped document: the table, the warning with its path, the
// pictures; a log that cannot be read is named and makes the exit status 2.
TEST_F(HeatmapTest, TheCommandPrintsTheTableAndWritesTheHeatmaps) {
  std::ofstream(out.file("a.log")) << Tap(1, 230, 368, true, 0, 3) << Tap(2, 5, 5, false, 0, 1)
                                   << Tap(2, 170, 668, true, 1, 6);
  auto run = [&](std::vector<std::string> logs, std::string& printed) {
    std::vector<std::string> args = {ZK_BINARY_DIR "/tools/content-lint/content-lint",
                                     ZK_SOURCE_DIR "/content/stages.json", "--render", out.file("shots"), "--heatmap"};
    args.insert(args.end(), logs.begin(), logs.end());
    ChildProcess lint(args, out.file("lint.err"));
    // It draws a heatmap for every section of the shipped document, which takes a while on a
    // busy machine now that there are twenty cases: the guards against a hang wait longer.
    const int hangMs = 120000;
    for (std::string line; !(line = lint.ReadLine(hangMs)).empty();) printed += line + "\n";
    return lint.Wait(hangMs);
  };
  std::string printed;
  EXPECT_EQ(run({out.file("a.log")}, printed), 0) << printed;
  EXPECT_NE(printed.find("heatmap: 1 log(s), 3 answer(s) read, 0 damaged line(s) and 0 answer(s) skipped"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("data_android[0].section[0]          1      1        100%      3.0 s          -  -"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("data_android[0].section[1]          1      2          0%      6.0 s         0%  -"),
            std::string::npos)
      << printed;
  EXPECT_TRUE(std::filesystem::exists(out.file("shots/case01_section2_heatmap.png")));
  EXPECT_FALSE(std::filesystem::exists(out.file("shots/case01_section2.png")));  // the plain renders are not made

  printed.clear();
  EXPECT_EQ(run({out.file("a.log"), out.file("missing.log")}, printed), 2) << printed;
  EXPECT_NE(printed.find("missing.log: cannot be read"), std::string::npos) << printed;
}
}  // namespace

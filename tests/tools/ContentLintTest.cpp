/*
 * Holds the content checker and its renderer to their rules by taking one document that passes and
 * breaking it in one way at a time. The fixture writes a small folder of real pictures before each
 * test, Valid builds the document that matches it, and Lint hands the serialized text to the
 * checker. The table of broken cases depends on both: picture sizes, tile characters and weights
 * are chosen so that each edit trips a single rule. The render tests load the written pictures
 * again and compare colours at pixels worked out by hand. The last test checks the shipped sample
 * content instead of the fixture.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/PictureBombs.h"
#include "tests/support/TempDir.h"
#include "tools/content-lint/ContentLint.h"
#include "tools/content-lint/LintRenderer.h"

namespace {
using json = nlohmann::json;

// The fill is opaque with green 230, the value the render test expects outside the rectangle. PNG
// is lossless, so colours can be compared exactly after a round trip.
void WritePng(const std::string& file, int w, int h) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 240, 230, 210, 255));
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

// A small assets folder and a document of one case that passes every check: a region-tap
// section on the before picture and a word-entry section.
class ContentLintTest : public ::testing::Test {
 protected:
  // The 200x100 size of the stage and answer pictures sets the limits the rectangle rows in BROKEN
  // are worked out against, so changing it means recomputing those rows.
  void SetUp() override {
    for (const char* name : {"illust/stage/before", "illust/stage/after", "illust/answer/a1"}) {
      WritePng(assets.file(std::string(name) + ".png"), 200, 100);
    }
    WritePng(assets.file("illust/question_image/q2.png"), 60, 60);
    // Named .png and a PNG, but larger than the game decodes.
    std::ofstream(assets.file("illust/stage/huge.png"), std::ios::binary) << PictureBombs::PngHeader(20000, 20000);
  }

  static json Valid() {
    // answer_x and answer_y are the centre of the rectangle: 50 and 40 with a size of 60 cover x
    // 20..80 and y 10..70. With x = 171 the right edge is 201, past the width of 200; with y = 29
    // the top edge is -1.
    json tap = {{"sectionId", 1}, {"question_image", ""}, {"answer_image", "a1.png"}, {"correct", ""},
                {"answer_x", 50}, {"answer_y", 40}, {"answer_w", 60}, {"answer_h", 60}};
    json word = {{"sectionId", 2}, {"question_image", "q2.png"}, {"answer_image", ""}, {"correct", "とけい"}};
    // The ten characters are all different, so a word that uses one of them twice needs a tile
    // that is not there.
    const char* tiles[] = {"と", "け", "い", "か", "ね", "つ", "き", "う", "ど", "み"};
    for (int k = 0; k < 10; ++k) word["w" + std::to_string(k + 1)] = tiles[k];
    json c = {{"stageId", 1}, {"stageName", "t"}, {"illustSub", "before.png"}, {"illust", "after.png"},
              {"section", {tap, word}}};
    // Both lists get their own copy of the case, so an edit under data_android leaves data valid,
    // and the other way round. The weights add up to exactly 100, which lets one extra
    // admob_ratio_2 of 10 push them over.
    return {{"data_android", {c}}, {"data", {c}}, {"status", {{"review_count", 5}}},
            {"status_android", {{"admob_ratio", 60}, {"adg_ratio", 40}}}};
  }

  // Gives the checker no content folder, so pictures are looked for in the assets alone.
  std::vector<LintFinding> Lint(const json& doc) const { return ContentLint(assets.path()).Check(doc.dump()); }

  TempDir assets;
};

// One edit to the valid document and the finding it must cause. The path is where the finding is
// reported, which can differ from the field edited: a zero answer_h is reported at answer_w.
struct BrokenCase {
  const char* fault;
  std::function<void(json&)> breakIt;
  LintFinding::Level level;
  const char* path;
};

// An edit must break one rule only, since the test asks for exactly one finding per row. An edit
// that would trip a second rule has to satisfy that one as well.
const BrokenCase BROKEN[] = {
    {"no status", [](json& d) { d.erase("status"); }, LintFinding::Level::Error, "status"},
    {"no status_android", [](json& d) { d.erase("status_android"); }, LintFinding::Level::Error, "status_android"},
    {"not a number", [](json& d) { d["data_android"][0]["section"][0]["answer_x"] = "abc"; },
     LintFinding::Level::Error, "data_android[0].section[0].answer_x"},
    {"null case", [](json& d) { d["data_android"].push_back(nullptr); }, LintFinding::Level::Error,
     "data_android[1]"},
    {"null section", [](json& d) { d["data_android"][0]["section"][0] = nullptr; }, LintFinding::Level::Error,
     "data_android[0].section[0]"},
    {"case numbered out of order", [](json& d) { d["data_android"][0]["stageId"] = 2; },
     LintFinding::Level::Error, "data_android[0].stageId"},
    {"section numbered out of order", [](json& d) { d["data_android"][0]["section"][1]["sectionId"] = 3; },
     LintFinding::Level::Error, "data_android[0].section[1].sectionId"},
    {"missing picture", [](json& d) { d["data_android"][0]["illust"] = "gone.png"; },
     LintFinding::Level::Error, "data_android[0].illust"},
    {"picture larger than the game decodes", [](json& d) { d["data_android"][0]["illust"] = "huge.png"; },
     LintFinding::Level::Error, "data_android[0].illust"},
    {"name reaching outside assets", [](json& d) { d["data_android"][0]["illustSub"] = "../../../etc/passwd"; },
     LintFinding::Level::Error, "data_android[0].illustSub"},
    {"word panel without its picture", [](json& d) { d["data_android"][0]["section"][1]["question_image"] = ""; },
     LintFinding::Level::Error, "data_android[0].section[1].question_image"},
    {"rectangle past the right edge", [](json& d) { d["data_android"][0]["section"][0]["answer_x"] = 171; },
     LintFinding::Level::Error, "data_android[0].section[0].answer_x"},
    {"rectangle above the top edge", [](json& d) { d["data_android"][0]["section"][0]["answer_y"] = 29; },
     LintFinding::Level::Error, "data_android[0].section[0].answer_y"},
    {"empty rectangle", [](json& d) { d["data_android"][0]["section"][0]["answer_h"] = 0; },
     LintFinding::Level::Error, "data_android[0].section[0].answer_w"},
    {"word longer than the slot row",
     [](json& d) {
       // All six characters are on the tiles and none repeats, so the length is the only thing
       // wrong.
       d["data_android"][0]["section"][1]["correct"] = "とけいかねつ";
     },
     LintFinding::Level::Error, "data_android[0].section[1].correct"},
    {"character not offered", [](json& d) { d["data_android"][0]["section"][1]["correct"] = "けま"; },
     LintFinding::Level::Error, "data_android[0].section[1].correct"},
    {"doubled character offered once", [](json& d) { d["data_android"][0]["section"][1]["correct"] = "とと"; },
     LintFinding::Level::Error, "data_android[0].section[1].correct"},
    {"fifth section",
     [](json& d) {
       auto& list = d["data_android"][0]["section"];
       // Two sections plus copies numbered 3, 4 and 5 make five. The numbers stay in order, so
       // only the count is reported, at index 4.
       for (int id = 3; id <= 5; ++id) {
         json extra = list[0];
         extra["sectionId"] = id;
         list.push_back(extra);
       }
     },
     LintFinding::Level::Warning, "data_android[0].section[4]"},
    {"weights above 100", [](json& d) { d["status_android"]["admob_ratio_2"] = 10; },
     LintFinding::Level::Warning, "status_android.admob_ratio"},
    {"tiny rectangle", [](json& d) { d["data_android"][0]["section"][0]["answer_w"] = 40; },
     LintFinding::Level::Warning, "data_android[0].section[0].answer_w"},
    {"case numbered out of order in the data copy", [](json& d) { d["data"][0]["stageId"] = 2; },
     LintFinding::Level::Error, "data[0].stageId"},
    {"tap section given a word", [](json& d) {
       // The tap section gets a word, a picture and all ten tiles of the word section, so neither
       // a missing picture nor a missing character adds an error to the expected warning.
       auto& s = d["data_android"][0]["section"][0];
       s["correct"] = "とけい";
       s["question_image"] = "q2.png";
       for (int k = 0; k < 10; ++k) s["w" + std::to_string(k + 1)] = d["data_android"][0]["section"][1]["w" + std::to_string(k + 1)];
     },
     LintFinding::Level::Warning, "data_android[0].section[0].correct"},
};
}  // namespace

TEST_F(ContentLintTest, AValidDocumentHasNoFindings) {
  json doc = Valid();
  // The baseline for the table below: if the untouched document had a finding, every row would
  // count one too many.
  EXPECT_TRUE(Lint(doc).empty());
  // Picture names are used with every ".png" removed, so both spellings reach the same file.
  doc["data_android"][0]["illust"] = "after";
  EXPECT_TRUE(Lint(doc).empty());
}

TEST_F(ContentLintTest, EachFaultGivesOneFindingAtItsPath) {
  for (const BrokenCase& c : BROKEN) {
    // A fresh document for each row keeps one edit from leaking into the next.
    json doc = Valid();
    c.breakIt(doc);
    std::vector<LintFinding> found = Lint(doc);
    std::string all;
    for (const LintFinding& f : found) all += "\n  " + f.ToString();
    // Stops at the first row with a wrong count, because the lines below read found[0]. The
    // message lists all findings of that row.
    ASSERT_EQ(found.size(), 1u) << c.fault << ":" << all;
    EXPECT_EQ(found[0].level, c.level) << c.fault;
    EXPECT_EQ(found[0].path, c.path) << c.fault << ": " << found[0].ToString();
    // A warning alone must not count as an error.
    EXPECT_EQ(ContentLint::HasErrors(found), c.level == LintFinding::Level::Error) << c.fault;
  }
}

TEST_F(ContentLintTest, RenderDrawsTheRectangleOnTheSectionsPicture) {
  TempDir out;
  LintRenderer::Result r = LintRenderer(assets.path()).Render(Valid().dump(), out.path());
  EXPECT_TRUE(r.problems.empty());
  ASSERT_EQ(r.written.size(), 2u);
  SDL_Surface* s = IMG_Load(out.file("case01_section1.png").c_str());
  ASSERT_NE(s, nullptr);
  // The conversion guarantees four bytes per pixel, which the Uint32 access below relies on. The
  // pitch is in bytes, hence the division by 4.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  auto pixel = [&](int x, int y) { return static_cast<Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x]; };
  Uint8 red, green, blue, alpha;
  SDL_GetRGBA(pixel(20, 40), rgba->format, &red, &green, &blue, &alpha);  // left edge, x = 50 - 30
  EXPECT_EQ(green, 229);
  // x = 100 lies beyond the right edge at 80, so the background's own green of 230 shows, one step
  // from the 229 of the edge.
  SDL_GetRGBA(pixel(100, 40), rgba->format, &red, &green, &blue, &alpha);  // outside
  EXPECT_EQ(green, 230);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
}

// --case writes that case's sections only; a rectangle under the least size is drawn in magenta.
TEST_F(ContentLintTest, RenderOfOneCaseMarksARectangleThatBreaksARule) {
  TempDir out;
  json doc = Valid();
  doc["data_android"][0]["section"][0]["answer_w"] = 40;  // x 30..70
  // The document has a single case, so asking for case 2 writes nothing.
  EXPECT_TRUE(LintRenderer(assets.path()).Render(doc.dump(), out.path(), 2).written.empty());
  ASSERT_EQ(LintRenderer(assets.path()).Render(doc.dump(), out.path(), 1).written.size(), 2u);
  SDL_Surface* s = IMG_Load(out.file("case01_section1.png").c_str());
  ASSERT_NE(s, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  Uint8 red, green, blue, alpha;
  // Reads x = 31, just inside the left edge at 30, on the row through the centre, y = 40.
  SDL_GetRGBA(static_cast<Uint32*>(rgba->pixels)[40 * rgba->pitch / 4 + 31], rgba->format, &red, &green, &blue, &alpha);
  EXPECT_EQ(red, 255);
  EXPECT_EQ(green, 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
}

// A picture the assets lack is looked for in the pictures folder served beside the document,
// as the game fetches it; the message says where it looked.
TEST_F(ContentLintTest, APictureThatComesWithTheContentIsFoundInItsFolder) {
  TempDir content;
  json doc = Valid();
  doc["data_android"][0]["illust"] = "live.png";
  // The content folder is still empty here, so the picture is missing from both places and the
  // message must name both.
  std::vector<LintFinding> without = ContentLint(assets.path(), content.path()).Check(doc.dump());
  ASSERT_EQ(without.size(), 1u);
  EXPECT_NE(without[0].message.find(content.path()), std::string::npos) << without[0].ToString();
  EXPECT_NE(without[0].message.find(assets.path()), std::string::npos) << without[0].ToString();
  WritePng(content.file("illust/stage/live.png"), 200, 100);
  EXPECT_TRUE(ContentLint(assets.path(), content.path()).Check(doc.dump()).empty());
  // Lint passes no content folder, so the same document still has its one finding.
  EXPECT_EQ(Lint(doc).size(), 1u) << "built-in pictures only without the folder";
}

// Indexes in a path count from 0 and the text counts from 1: data_android[20].section[1] reads as
// case 21, section 2. A path without a case, or with an index that is not a number, gives an empty
// text.
TEST(LintFindingText, NamesTheCaseAndSectionAsAWriterNumbersThem) {
  struct {
    const char* path;
    const char* where;
  } cases[] = {{"data_android[20].section[1].answer_x", "case 21, section 2"},
               {"data[0].stageId", "case 1"},
               {"data_android[3]", "case 4"},
               {"status_android.admob_ratio", ""},
               {"data_android[x].section[1]", ""}};
  for (const auto& c : cases) EXPECT_EQ((LintFinding{LintFinding::Level::Error, c.path, "m"}.Where()), c.where) << c.path;
  EXPECT_EQ((LintFinding{LintFinding::Level::Warning, "data_android[20].section[1].answer_w", "small"}.ToString()),
            "warning: data_android[20].section[1].answer_w (case 21, section 2): small");
}

// The sample content that ships with the game, against the pictures that ship with it.
TEST(ContentLintShipped, SampleContentIsClean) {
  std::ifstream in(std::string(ZK_SOURCE_DIR) + "/content/stages.json", std::ios::binary);
  ASSERT_TRUE(in);
  std::ostringstream text;
  text << in.rdbuf();
  // Run without a content folder, so every picture the sample names must be among the assets.
  std::vector<LintFinding> found = ContentLint(std::string(ZK_SOURCE_DIR) + "/assets").Check(text.str());
  // Reports each finding as a failure of its own, warnings included.
  for (const LintFinding& f : found) ADD_FAILURE() << f.ToString();
}

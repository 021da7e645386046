/*
 * Checks how the text of a remote content document becomes a RemoteData record, and which block
 * each later lookup answers from. Small documents go through RemoteDataReader::Parse: a readable
 * one gives a record, a blank or null one a null pointer, and an unreadable one throws a
 * JsonReadError whose kind separates broken JSON from a value that does not fit. RemoteDataBlocks
 * then chooses between the plain and the Android blocks of that record, and RemoteDataManager
 * turns the same failures into a log line. The last test holds the text parser to the results of
 * the tree reader.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <string>

#include "engine/core/BoundedJson.h"
#include "engine/core/JsonReadError.h"
#include "game/content/RemoteDataBlocks.h"
#include "game/content/RemoteDataManager.h"
#include "game/content/RemoteDataReader.h"
#include "tests/content/LogCapture.h"

namespace {

// Gives the shortest text that reads back as the same double, so an expected value can be written
// as plain text: 250.0 gives "250" and 1e39 gives "1e+39". A float widened to double keeps its
// text only if the fraction is exact in binary, as 1.5 and 0.25 are; a float 0.1 would come out
// with a tail of extra digits.
std::string Num(double v) {
  // The shortest form of a double takes at most 24 characters, sign and exponent included, so 32
  // is enough.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  // to_chars writes no terminating zero, so the string is built from the two ends.
  return std::string(buffer, end);
}

// Where a row's member goes: inside the one section, the one case, the Android status block or
// the one Android trap record of an otherwise minimal document.
enum class In { Section, Case, Status, Trap };

// Places the members between the braces of the chosen object, so they must be a comma-separated
// list without braces of their own; empty text leaves {}. In::Case with "stageId":7 gives
// {"status":{},"data_android":[{"stageId":7}]}.
std::string DocumentWith(In where, const std::string& members) {
  switch (where) {
    case In::Section: return R"({"status":{},"data_android":[{"section":[{)" + members + "}]}]}";
    case In::Case: return R"({"status":{},"data_android":[{)" + members + "}]}";
    case In::Status: return R"({"status":{},"status_android":{)" + members + "}}";
    case In::Trap: return R"({"status":{},"trap_android":[{)" + members + "}]}";
  }
  // Reached by none of the four enumerators; it gives the function a return value on the path
  // after the switch.
  return {};
}

using Reader = std::function<std::string(const RemoteData&)>;
// Each reader fits one place: kAnswerX goes with In::Section, kStageId and kStageName with
// In::Case, kTrapCount, kTrapTime and kAdmob1 with In::Status, kAvarage with In::Trap. With
// another place the block it dereferences would be absent, or at(0) would throw. These objects
// must stay above kMappingCases, which copies them while the statics of this file are initialised
// from top to bottom.
const Reader kAnswerX = [](const RemoteData& r) { return std::to_string(r.Data_a->at(0).Section.at(0).AnswerX); };
const Reader kStageId = [](const RemoteData& r) { return std::to_string(r.Data_a->at(0).StageId); };
const Reader kStageName = [](const RemoteData& r) { return r.Data_a->at(0).StageName; };
const Reader kTrapCount = [](const RemoteData& r) { return std::to_string(r.StatusAndroid->TrapCount); };
const Reader kTrapTime = [](const RemoteData& r) { return Num(r.StatusAndroid->TrapTime); };
const Reader kAdmob1 = [](const RemoteData& r) { return std::to_string(r.StatusAndroid->AdmobRatio1); };
const Reader kAvarage = [](const RemoteData& r) { return Num(r.TrapAndroid.at(0).Avarage); };

// Marks a row that must throw. It is compared by its characters, so an accepted row must not
// expect this same text.
const char* const REJECTED = "<rejected>";

// One member list, the place it goes and what must come of it. An accepted row needs a reader that
// fits its place; a rejected row never runs its reader and needs the error path instead.
struct MappingCase {
  const char* name;
  In where;
  const char* members;
  Reader read;
  const char* expected;       // the property as text, or REJECTED
  const char* rejectedPath;   // for rejected rows: where the error points
};

// Numbers and number texts follow different rules here. As a JSON number 1e3 is whole and gives
// 1000, but the text "1e3" is refused for an integer and allowed for a fraction. Texts may have
// spaces around them and a sign. The limits are tested on both sides: 2147483647 is read and
// 2147483648 refused for 32 bits, while trap_count reads 4294967296, which would become 0 if it
// were cut to 32 bits.
const MappingCase kMappingCases[] = {
    // Member matching.
    {"exact name", In::Case, R"("stageId":7)", kStageId, "7", ""},
    {"other letter case", In::Case, R"("STAGEID":7)", kStageId, "7", ""},
    {"exact wins over case-insensitive (before)", In::Case, R"("STAGEID":7,"stageId":8)", kStageId, "8", ""},
    {"exact wins over case-insensitive (after)", In::Case, R"("stageId":8,"stageid":7)", kStageId, "8", ""},
    {"shadowed member is not converted", In::Case, R"("stageId":8,"STAGEID":"abc")", kStageId, "8", ""},
    {"unlisted member ignored", In::Case, R"("stage_id":7,"extra":{"deep":[1,{"x":null}]})", kStageId, "0", ""},
    {"absent member keeps default", In::Case, R"()", kStageId, "0", ""},
    {"first slot from admob_ratio", In::Status, R"("admob_ratio":50)", kAdmob1, "50", ""},
    {"admob_ratio_1 is not a member", In::Status, R"("admob_ratio_1":50)", kAdmob1, "0", ""},
    // 32-bit integers.
    {"int from number", In::Section, R"("answer_x":120)", kAnswerX, "120", ""},
    {"int from number text", In::Section, R"("answer_x":"12")", kAnswerX, "12", ""},
    {"int from padded signed text", In::Section, R"("answer_x":" -12 ")", kAnswerX, "-12", ""},
    {"int from whole-valued number", In::Section, R"("answer_x":1e3)", kAnswerX, "1000", ""},
    {"int at its top", In::Section, R"("answer_x":2147483647)", kAnswerX, "2147483647", ""},
    {"int at its bottom", In::Section, R"("answer_x":-2147483648)", kAnswerX, "-2147483648", ""},
    {"int above range", In::Section, R"("answer_x":2147483648)", kAnswerX, REJECTED,
     "data_android[0].section[0].answer_x"},
    {"int below range", In::Section, R"("answer_x":-2147483649)", kAnswerX, REJECTED,
     "data_android[0].section[0].answer_x"},
    {"int text above range", In::Section, R"("answer_x":"2147483648")", kAnswerX, REJECTED,
     "data_android[0].section[0].answer_x"},
    {"int from fraction", In::Section, R"("answer_x":12.5)", kAnswerX, REJECTED, "data_android[0].section[0].answer_x"},
    {"int from fraction text", In::Section, R"("answer_x":"12.5")", kAnswerX, REJECTED,
     "data_android[0].section[0].answer_x"},
    {"int from exponent text", In::Section, R"("answer_x":"1e3")", kAnswerX, REJECTED,
     "data_android[0].section[0].answer_x"},
    {"int from word", In::Section, R"("answer_x":"abc")", kAnswerX, REJECTED, "data_android[0].section[0].answer_x"},
    {"int from empty text", In::Section, R"("answer_x":"")", kAnswerX, REJECTED, "data_android[0].section[0].answer_x"},
    {"int from null", In::Section, R"("answer_x":null)", kAnswerX, REJECTED, "data_android[0].section[0].answer_x"},
    {"int from boolean", In::Section, R"("answer_x":true)", kAnswerX, REJECTED, "data_android[0].section[0].answer_x"},
    {"int from list", In::Section, R"("answer_x":[1])", kAnswerX, REJECTED, "data_android[0].section[0].answer_x"},
    {"error names the member as written", In::Case, R"("STAGEID":"x")", kStageId, REJECTED, "data_android[0].STAGEID"},
    // 64-bit integers.
    {"int64 beyond 32 bits", In::Status, R"("trap_count":4294967296)", kTrapCount, "4294967296", ""},
    {"int64 at its top", In::Status, R"("trap_count":9223372036854775807)", kTrapCount, "9223372036854775807", ""},
    {"int64 text at its bottom", In::Status, R"("trap_count":"-9223372036854775808")", kTrapCount,
     "-9223372036854775808", ""},
    {"int64 above range", In::Status, R"("trap_count":9223372036854775808)", kTrapCount, REJECTED,
     "status_android.trap_count"},
    {"int64 from huge number", In::Status, R"("trap_count":1e19)", kTrapCount, REJECTED, "status_android.trap_count"},
    // Fractions.
    {"float from number", In::Status, R"("trap_time":1.5)", kTrapTime, "1.5", ""},
    {"float from integer", In::Status, R"("trap_time":2)", kTrapTime, "2", ""},
    {"float from text", In::Status, R"("trap_time":" 0.25")", kTrapTime, "0.25", ""},
    {"float from word", In::Status, R"("trap_time":"soon")", kTrapTime, REJECTED, "status_android.trap_time"},
    {"float from inf text", In::Status, R"("trap_time":"inf")", kTrapTime, REJECTED, "status_android.trap_time"},
    {"float beyond its range", In::Status, R"("trap_time":1e39)", kTrapTime, REJECTED, "status_android.trap_time"},
    {"float from null", In::Status, R"("trap_time":null)", kTrapTime, REJECTED, "status_android.trap_time"},
    {"double from exponent text", In::Trap, R"("avarage":"2.5e2")", kAvarage, "250", ""},
    {"double beyond float range", In::Trap, R"("avarage":1e39)", kAvarage, "1e+39", ""},
    // Texts.
    {"text", In::Case, R"("stageName":"消えた指輪")", kStageName, "消えた指輪", ""},
    {"text from integer", In::Case, R"("stageName":5)", kStageName, "5", ""},
    {"text from fraction", In::Case, R"("stageName":1.5)", kStageName, "1.5", ""},
    {"text from boolean", In::Case, R"("stageName":true)", kStageName, "true", ""},
    {"text from null", In::Case, R"("stageName":null)", kStageName, "", ""},
    {"text from object", In::Case, R"("stageName":{})", kStageName, REJECTED, "data_android[0].stageName"},
    {"text from list", In::Case, R"("stageName":["a"])", kStageName, REJECTED, "data_android[0].stageName"},
};

// Printed by name, so the test names stay the same from run to run.
void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }

// Makes every row a test of its own, so one failing row does not hide the others and can be run by
// name.
class MappingTest : public ::testing::TestWithParam<MappingCase> {};

// A rejected row passes only if Parse throws a JsonReadError with the right kind and path; an
// exception of another type leaves the body and is reported by gtest as a failure.
TEST_P(MappingTest, ReadsOrRejects) {
  const MappingCase& c = GetParam();
  std::string text = DocumentWith(c.where, c.members);
  if (std::string(c.expected) == REJECTED) {
    try {
      RemoteDataReader::Parse(text);
      // Reached only when Parse returned. The failure is recorded without throwing, so the test
      // then goes on to the return below.
      ADD_FAILURE() << "accepted " << text;
    } catch (const JsonReadError& e) {
      // The text is valid JSON in these rows, so a Syntax error would mean the document itself was
      // broken, not that the value was refused.
      EXPECT_EQ(e.kind(), JsonReadError::Kind::Conversion) << e.what();
      // The path joins member names with dots and puts list indexes, counted from 0, in brackets,
      // as in data_android[0].section[0].answer_x.
      EXPECT_EQ(e.Path(), c.rejectedPath) << e.what();
    }
    return;
  }
  std::unique_ptr<RemoteData> remote = RemoteDataReader::Parse(text);
  // Stops the test here on a null record, since the reader below dereferences it.
  ASSERT_TRUE(remote);
  EXPECT_EQ(c.read(*remote), c.expected) << text;
}

INSTANTIATE_TEST_SUITE_P(Members, MappingTest, ::testing::ValuesIn(kMappingCases),
                         [](const ::testing::TestParamInfo<MappingCase>& info) {
                           // gtest accepts only letters, digits and underscores in a test name and
                           // needs the names to differ, so two rows must not become equal after
                           // the replacement: "int at its top" turns into int_at_its_top.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return name;
                         });

// A document whose JSON is valid but which has the wrong kind of value at rejectedPath. An empty
// path stands for the document itself.
struct ShapeCase {
  const char* name;
  const char* document;
  const char* rejectedPath;
};

// These documents may leave out the status block, because Parse checks shapes and not whether the
// game can use the content; that is the question IsAcceptable answers. In the null case row the
// first entry is good, so the index must be 1 and not 0.
const ShapeCase kWrongShapes[] = {
    {"status not an object", R"({"status":"on"})", "status"},
    {"case list not a list", R"({"data_android":{}})", "data_android"},
    {"null case", R"({"data_android":[{"stageId":1},null]})", "data_android[1]"},
    {"number as a section", R"({"data":[{"section":[{},3]}]})", "data[0].section[1]"},
    {"trap list of texts", R"({"trap":["a"]})", "trap[0]"},
    {"document is a list", R"([])", ""},
    {"document is a number", R"(5)", ""},
};

// The try is inside the loop, so a refused document does not end the run over the remaining rows.
TEST(RemoteDataReaderTest, WrongShapesRejectTheDocument) {
  for (const ShapeCase& c : kWrongShapes) {
    try {
      RemoteDataReader::Parse(c.document);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const JsonReadError& e) {
      EXPECT_EQ(e.kind(), JsonReadError::Kind::Conversion) << c.name;
      EXPECT_EQ(e.Path(), c.rejectedPath) << c.name << ": " << e.what();
    }
  }
}

// An empty body, white space, a lone UTF-8 byte order mark and a JSON null count as no document.
// They give a null pointer instead of an exception, so callers must test the result before using
// it.
TEST(RemoteDataReaderTest, BodiesWithoutADocumentGiveNull) {
  for (const char* body : {"", "   \r\n\t", "\xEF\xBB\xBF", " null "}) {
    EXPECT_EQ(RemoteDataReader::Parse(body), nullptr) << '"' << body << '"';
  }
}

// Covers a web page in place of the content, an object cut short, a second value after a complete
// one and an unclosed string. The third shows that Parse must look beyond the first value to the
// end of the text.
TEST(RemoteDataReaderTest, TextThatIsNotJsonIsASyntaxError) {
  for (const char* body : {"<html><body>404 Not Found</body></html>", R"({"status":{})", "{} {}", "\"abc"}) {
    try {
      RemoteDataReader::Parse(body);
      ADD_FAILURE() << body;
    } catch (const JsonReadError& e) {
      EXPECT_EQ(e.kind(), JsonReadError::Kind::Syntax) << body;
    }
  }
}

// A null block must not be refused the way a null case inside a list is.
TEST(RemoteDataReaderTest, NullObjectsAndListsReadAsAbsent) {
  auto remote = RemoteDataReader::Parse(
      R"({"data":null,"data_android":null,"status":null,"status_android":null,"trap":null,"prologue":null})");
  ASSERT_TRUE(remote);
  EXPECT_TRUE(remote->Data.empty());
  // An absent Android list stays distinct from an empty one, and GetData depends on the
  // difference: absent falls back to the plain list, empty does not.
  EXPECT_FALSE(remote->Data_a.has_value());
  EXPECT_FALSE(remote->Status.has_value());
  EXPECT_FALSE(remote->StatusAndroid.has_value());
  EXPECT_EQ(remote->Prologue, "");
}

// The smallest document this build plays: one case with one region-tap section.
const char* const kMinimalDocument =
    R"({"prologue":"","data_android":[{"stageId":1,"stageName":"","illustSub":"","illust":"","section":[{"sectionId":1,"sectionName":"","question":"","question_image":"","answer":"","hint":"","answer_x":120,"answer_y":400,"answer_w":80,"answer_h":60,"answer_image":"","correct":""}]}],"status":{"review_count":5,"hint_review":0,"share_link":"","cpe_stage_id":0},"status_android":{"isReview":0,"trap_count":3,"trap_time":1.5,"interstitial_count":2,"qa_trap_count":2,"question_num":3,"trap_on":1,"rectangle_on":1,"admob_ratio":100,"trap_admob_ratio":100,"share_link":""}})";

// Reads the document from text to lookups. The values differ where a mix-up is likely, such as
// 120, 400, 80 and 60 for the four answer numbers, so swapped members would show.
TEST(RemoteDataReaderTest, MinimalDocumentIsReadAndAcceptable) {
  auto remote = RemoteDataReader::Parse(kMinimalDocument);
  ASSERT_TRUE(remote);
  EXPECT_TRUE(RemoteDataBlocks::IsAcceptable(*remote));
  const std::vector<Data>& cases = RemoteDataBlocks::GetData(*remote);
  ASSERT_EQ(cases.size(), 1u);
  EXPECT_EQ(cases[0].StageId, 1);
  ASSERT_EQ(cases[0].Section.size(), 1u);
  const Section& s = cases[0].Section[0];
  EXPECT_EQ(s.SectionID, 1);
  EXPECT_EQ(s.AnswerX, 120);
  EXPECT_EQ(s.AnswerY, 400);
  EXPECT_EQ(s.AnswerW, 80);
  EXPECT_EQ(s.AnswerH, 60);
  EXPECT_EQ(s.Correct, "");
  // The counters below come from status_android, while ReviewCount and CpeStageId further down
  // answer from status.
  const Status* status = RemoteDataBlocks::GetStatus(*remote);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->TrapCount, 3);
  EXPECT_FLOAT_EQ(status->TrapTime, 1.5f);
  EXPECT_EQ(status->InterstitialCount, 2);
  EXPECT_EQ(status->QaTrapCount, 2);
  EXPECT_EQ(status->QuestionNum, 3);
  EXPECT_EQ(status->TrapOn, 1);
  EXPECT_EQ(status->RectangleOn, 1);
  EXPECT_EQ(status->AdmobRatio1, 100);
  EXPECT_EQ(status->TrapAdmobRatio1, 100);
  EXPECT_EQ(RemoteDataBlocks::ReviewCount(*remote), 5);
  // A value of 0 that is present, as opposed to the nullopt given when the block is missing.
  EXPECT_EQ(RemoteDataBlocks::CpeStageId(*remote), 0);
  EXPECT_TRUE(remote->Data.empty());
  EXPECT_TRUE(RemoteDataBlocks::GetTrap(*remote).empty());
}

// Case lists of n cases with StageId 1..n, as JSON text.
std::string Cases(int n) {
  // Cases(2) gives [{"stageId":1},{"stageId":2}] and Cases(0) gives an empty list.
  std::string out = "[";
  for (int i = 1; i <= n; ++i) out += (i > 1 ? "," : "") + std::string(R"({"stageId":)") + std::to_string(i) + "}";
  return out + "]";
}

// Presence decides, not length: an empty Android list beats three plain cases and gives 0, while a
// null one counts as absent and gives 3.
TEST(RemoteDataBlocksTest, CaseListComesFromTheAndroidBlockWheneverPresent) {
  struct {
    const char* name;
    std::string document;
    size_t expected;
  } cases[] = {
      {"both blocks", R"({"data":)" + Cases(3) + R"(,"data_android":)" + Cases(2) + "}", 2},
      {"android null", R"({"data":)" + Cases(3) + R"(,"data_android":null})", 3},
      {"android absent", R"({"data":)" + Cases(3) + "}", 3},
      {"android empty", R"({"data":)" + Cases(3) + R"(,"data_android":[]})", 0},
      {"neither", "{}", 0},
  };
  for (const auto& c : cases) {
    auto remote = RemoteDataReader::Parse(c.document);
    ASSERT_TRUE(remote) << c.name;
    EXPECT_EQ(RemoteDataBlocks::GetData(*remote).size(), c.expected) << c.name;
    // This count follows the plain list even when GetData takes the Android one: "both blocks" has
    // 2 Android cases and still expects 3. The comparison is worth 1 or 0, so "neither" expects 0.
    EXPECT_EQ(RemoteDataBlocks::UnlockAllCaseCount(*remote), 3u * (std::string(c.name) != "neither")) << c.name;
  }
}

// Both blocks hold the same members with different values, so a lookup in the wrong block shows at
// once: ReviewCount must give 5 from status, not 9 from status_android. GetStatus and GetTrap go
// the other way and take the Android side.
TEST(RemoteDataBlocksTest, NamedReadersTakeTheFirstBlockAndSwitchesTheAndroidBlock) {
  auto remote = RemoteDataReader::Parse(
      R"({"status":{"review_count":5,"hint_review":1,"share_link":"first","cpe_stage_id":4},)"
      R"("status_android":{"review_count":9,"hint_review":0,"share_link":"android","cpe_stage_id":8},)"
      R"("trap":[{"avarage":1}],"trap_android":[{"avarage":2,"appear":3},{}]})");
  ASSERT_TRUE(remote);
  EXPECT_EQ(RemoteDataBlocks::ReviewCount(*remote), 5);
  EXPECT_EQ(RemoteDataBlocks::HintReview(*remote), 1);
  EXPECT_EQ(RemoteDataBlocks::ShareLink(*remote), "first");
  EXPECT_EQ(RemoteDataBlocks::CpeStageId(*remote), 4);
  ASSERT_NE(RemoteDataBlocks::GetStatus(*remote), nullptr);
  EXPECT_EQ(RemoteDataBlocks::GetStatus(*remote)->ShareLink, "android");
  ASSERT_EQ(RemoteDataBlocks::GetTrap(*remote).size(), 2u);
  EXPECT_EQ(RemoteDataBlocks::GetTrap(*remote)[0].Appear, 3);
}

// A missing block comes back as nullopt or a null pointer, which callers must check. In these
// three documents acceptance goes with the status block: it holds without any cases and without
// status_android, and fails for an empty document.
TEST(RemoteDataBlocksTest, MissingBlocksAreReportedNotDereferenced) {
  auto noAndroid = RemoteDataReader::Parse(R"({"status":{"review_count":5},"data":[{}]})");
  ASSERT_TRUE(noAndroid);
  EXPECT_TRUE(RemoteDataBlocks::IsAcceptable(*noAndroid));
  EXPECT_EQ(RemoteDataBlocks::GetStatus(*noAndroid), nullptr);

  auto empty = RemoteDataReader::Parse("{}");
  ASSERT_TRUE(empty);
  EXPECT_FALSE(RemoteDataBlocks::IsAcceptable(*empty));
  EXPECT_EQ(RemoteDataBlocks::ReviewCount(*empty), std::nullopt);
  EXPECT_EQ(RemoteDataBlocks::CpeStageId(*empty), std::nullopt);
  EXPECT_EQ(RemoteDataBlocks::ShareLink(*empty), std::nullopt);

  auto emptyStatus = RemoteDataReader::Parse(R"({"status":{}})");
  ASSERT_TRUE(emptyStatus);
  EXPECT_TRUE(RemoteDataBlocks::IsAcceptable(*emptyStatus));
  // The block exists but lacks the member, so the default 0 is given instead of nullopt.
  EXPECT_EQ(RemoteDataBlocks::CpeStageId(*emptyStatus), 0);
}

// The generic reader never throws: a record, null for no record, null and an error line for text
// that cannot be read.
TEST(RemoteDataManagerTest, LoadJsonDataFromJsonTextReadsARecordOrLogsAndGivesNull) {
  // In scope before the first read, so that successful reads can be shown to log nothing.
  LogCapture log;
  auto remote = RemoteDataManager::LoadJsonDataFromJsonText<RemoteData>(R"({"status":{},"data":[{"stageId":1}]})");
  ASSERT_TRUE(remote);
  ASSERT_EQ(remote->Data.size(), 1u);
  EXPECT_EQ(remote->Data[0].StageId, 1);
  // A second record type goes through the same template, so the behaviour is not tied to
  // RemoteData.
  auto questions = RemoteDataManager::LoadJsonDataFromJsonText<InputJson>(R"({"data":[{"mes":"q","yes":"y"}]})");
  ASSERT_TRUE(questions);
  ASSERT_EQ(questions->data.size(), 1u);
  EXPECT_EQ(questions->data[0].yes, "y");
  EXPECT_TRUE(log.lines.empty());

  // Blank text gives the same null as a failure, and only the silent log tells the two apart.
  EXPECT_EQ(RemoteDataManager::LoadJsonDataFromJsonText<RemoteData>(" "), nullptr);
  EXPECT_TRUE(log.lines.empty());
  // One null case, one text cut short and one boolean where a fraction belongs: both conversion
  // and syntax failures end in a single error line.
  for (const char* bad : {R"({"data":[null]})", "{\"status\":", R"({"status":{"trap_time":true}})"}) {
    // Cleared for each text, so that the count of 1 belongs to this read alone.
    log.lines.clear();
    EXPECT_EQ(RemoteDataManager::LoadJsonDataFromJsonText<RemoteData>(bad), nullptr) << bad;
    ASSERT_EQ(log.lines.size(), 1u) << bad;
    EXPECT_EQ(log.lines[0].first, LogLevel::Error) << bad;
  }
}

}  // namespace

namespace {
// What a reader made of a document, as text: the cases of both lists (id, name, sections)
// and the traps, or the failure's kind and message.
std::string Outcome(const std::function<std::unique_ptr<RemoteData>()>& read) {
  // Failures become text as well, so two readers can be compared by one string whether they
  // succeed or throw. The prefixes keep a JsonReadError apart from another exception that carries
  // the same message.
  try {
    auto remote = read();
    if (!remote) return "no document";
    // Writes "absent" for a missing list and nothing for an empty one. The plain list is not
    // optional and is wrapped for the call, so it never reads as absent.
    auto cases = [](const std::optional<std::vector<Data>>& list) {
      if (!list) return std::string("absent");
      std::string out;
      // A case with id 1, name a and two sections gives "1:a:2 "; one with id 2 and nothing else
      // gives "2::0 ".
      for (const Data& d : *list) out += std::to_string(d.StageId) + ":" + d.StageName + ":" + std::to_string(d.Section.size()) + " ";
      return out;
    };
    return "data " + cases(remote->Data) + "| android " + cases(remote->Data_a) + "| prologue " + remote->Prologue +
           "| traps " + std::to_string(remote->TrapAndroid.size());
  } catch (const JsonReadError& e) {
    return std::string("refused: ") + e.what();
  } catch (const std::exception& e) {
    return std::string("failed: ") + e.what();
  }
}
}  // namespace

// The text is parsed with the cases read one by one as they end; the outcome must be the
// one a reader of the whole tree reaches: which list is taken, which failure is raised first.
TEST(RemoteDataReaderTest, TheCaseByCaseParseReadsEveryDocumentAsTheTreeReaderDoes) {
  // A parser that converts cases as they end must not act on them too early. With a repeated
  // "data" the cases of the first list have to be dropped, and a bad stageId in it must not be
  // raised, since a later list can replace it and a later syntax error comes before it. Lists
  // named "data" deeper in the document must be left alone.
  const char* const documents[] = {
      R"({"data":[{"stageId":1,"stageName":"a","section":[{},{}]},{"stageId":2}],"status":{}})",
      R"({"data":[{"stageId":1}],"data":[{"stageId":2},{"stageId":3}]})",           // the later member wins
      R"({"data":[{"stageId":"x"}],"data":[{"stageId":2}]})",                       // ... and its failure goes
      R"({"data":[{"stageId":2}],"data":[{"stageId":"x"}]})",
      R"({"data":[{"stageId":1}],"data":5})",
      R"({"DATA":[{"stageId":"x"}],"data":[{"stageId":1}]})",                       // the exact name is read
      R"({"Data":[{"stageId":1}],"DATA":[{"stageId":2}]})",                         // first in byte order
      R"({"Data_Android":[{"stageId":"y"}],"data_android":[{"stageId":4}],"data":[{"stageId":"z"}]})",
      R"({"data":[{"stageId":1},null,{"stageId":"x"}]})",                           // first failure in the list
      R"({"data":[{"stageId":1},7]})",
      R"({"data":[[{"stageId":1}]]})",
      R"({"data":[{"section":[null]}]})",
      R"({"data":[{"section":[{"answer_x":1.5}]}],"prologue":[]})",                 // the prologue is read first
      R"({"data":[{"stageId":"x"}],"status":{},)",                                  // not JSON: that is raised
      R"({"data":[{"stageId":"x"}] "status":{}})",
      R"({"data":[],"data_android":null,"trap_android":[{"avarage":1}]})",
      R"({"prologue":"p","status":{"data":[{"stageId":"x"}]},"x":{"data":[1]}})",  // nested lists are not cases
      R"([{"data":[{"stageId":1}]}])",
      R"({"data":[{"stageId":1,"stageId":2,"STAGEID":3}]})",
      "\xEF\xBB\xBF{\"data\":[{\"stageId\":9}]}",
      "null",
  };
  for (const char* text : documents) {
    // The tree is built inside the callback, so a syntax error from BoundedJson::Parse is turned
    // into text too.
    std::string tree = Outcome([&] { return RemoteDataReader::FromTree(BoundedJson::Parse(text)); });
    // The test demands agreement only and spells out no result, so a change in the tree reader's
    // rules must be made in Parse as well.
    EXPECT_EQ(Outcome([&] { return RemoteDataReader::Parse(text); }), tree) << text;
  }
}

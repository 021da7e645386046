/*
 * Feeds the JSON readers text that is too deep, cut off, split by a NUL byte or taken from a
 * parsing suite, and checks that bad text ends in an exception or an empty result. FeedEveryReader
 * sends one text through the readers and drops their answers, so it proves only that they return;
 * the tests then ask JSON::Parse whether the text was accepted. Two smaller tests fix what
 * InputJson and JSON::Parse give for short texts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/BoundedJson.h"
#include "engine/core/JsonReadError.h"
#include "game/content/InputJson.h"
#include "game/content/JSON.h"
#include "game/content/JsonUtility_KZ.h"
#include "game/content/RemoteDataReader.h"
#include "tests/content/LogCapture.h"

namespace {
namespace fs = std::filesystem;

// Every reader of outside JSON, fed one text. Only JsonReadError may leave the content reader;
// the others report failure by their results.
void FeedEveryReader(const std::string& text) {
  // An exception of another type passes this catch and fails the calling test, which is how the
  // rule above is enforced.
  try {
    RemoteDataReader::Parse(text);
  } catch (const JsonReadError&) {
  }
  std::optional<nlohmann::json> tree = JSON::Parse(text);
  InputJson::FromJson(text);
  // The dump and the lookup walk a finished tree, so they run only for text that JSON::Parse
  // accepted.
  if (tree) {
    JsonUtility_KZ::DumpLog(*tree, "");
    std::string ignored;
    JsonUtility_KZ::GetData(*tree, "data", ignored);
  }
}

TEST(HostileJsonTest, NestingIsBoundedAtItsLimit) {
  const int limit = BoundedJson::MAX_DEPTH;
  // The nesting is exactly the limit: a limit of 2 would give [[]], and the next text [[[]]].
  std::string atLimit = std::string(limit, '[') + std::string(limit, ']');
  std::string beyond = std::string(limit + 1, '[') + std::string(limit + 1, ']');
  EXPECT_TRUE(JSON::Parse(atLimit));
  EXPECT_FALSE(JSON::Parse(beyond));
  // Brackets inside strings do not count, escaped quotes do not end them.
  EXPECT_TRUE(JSON::Parse("[\"" + std::string(1000, '[') + "\\\"{{{\"]"));
  // The content reader has to name the cause, so a TooDeep kind is required and a plain syntax
  // error would fail here.
  try {
    RemoteDataReader::Parse(R"({"data":)" + beyond + "}");
    ADD_FAILURE() << "accepted";
  } catch (const JsonReadError& e) {
    EXPECT_EQ(e.kind(), JsonReadError::Kind::TooDeep);
  }
}

TEST(HostileJsonTest, NulByteDoesNotEndTheDocument) {
  // Adding the NUL as a char keeps it inside the string. The part before it is a complete
  // document, so a reader that stopped there would wrongly accept the text.
  const std::string text = std::string(R"({"status":{}})") + '\0' + "<html>";
  EXPECT_FALSE(JSON::Parse(text));
  EXPECT_THROW(RemoteDataReader::Parse(text), JsonReadError);
}

TEST(HostileJsonTest, VeryDeepDocumentsAreRefusedWithoutRecursion) {
  LogCapture quiet;
  // The third unit opens a list and an object each time, so its text nests 400000 levels, twice as
  // many as the others. Nothing is closed.
  for (const std::string& unit : {std::string("["), std::string("{\"a\":"), std::string("[{\"data\":")}) {
    std::string text;
    for (int i = 0; i < 200000; ++i) text += unit;
    FeedEveryReader(text);
    EXPECT_FALSE(JSON::Parse(text));
  }
}

TEST(HostileJsonTest, ParsingSuiteNeitherCrashesNorDisagrees) {
  // The suite sits beside the repository; ZK_JSONTESTSUITE points elsewhere (e.g. from a worktree).
  const char* override = std::getenv("ZK_JSONTESTSUITE");
  const fs::path root = override ? fs::path(override) : fs::path(ZK_SOURCE_DIR) / ".." / "shared" / "data" / "jsontestsuite";
  const fs::path dir = root / "test_parsing";
  if (!fs::is_directory(dir)) GTEST_SKIP() << "JSON parsing suite not found next to the repository";
  LogCapture quiet;
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    // Binary mode hands the readers the file's exact bytes, with no line-end translation.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    FeedEveryReader(text);
    // y_ texts must parse and n_ texts must not; i_ texts may go either way.
    if (name.rfind("y_", 0) == 0) {
      EXPECT_TRUE(JSON::Parse(text));
    } else if (name.rfind("n_", 0) == 0) {
      EXPECT_FALSE(JSON::Parse(text));
    }
    ++files;
  }
  // An empty folder would otherwise pass without having checked a single text.
  EXPECT_GT(files, 0);
}

TEST(InputJsonTest, ReadsQuestionsByNameAndToleratesGaps) {
  LogCapture log;
  auto input = InputJson::FromJson(
      R"({"data":[{"mes":"犯人は？","yes":"はい","no":"いいえ"},{"mes":"二問目","Yes":"x","no":null},7,{"no":3}],"other":1})");
  ASSERT_TRUE(input);
  // The bare 7 is dropped and not kept as an empty entry, so the fourth element lands at index 2.
  ASSERT_EQ(input->data.size(), 3u);
  EXPECT_EQ(input->data[0].mes, "犯人は？");
  EXPECT_EQ(input->data[0].yes, "はい");
  EXPECT_EQ(input->data[0].no, "いいえ");
  EXPECT_EQ(input->data[1].yes, "");  // names are matched exactly
  EXPECT_EQ(input->data[1].no, "");
  EXPECT_EQ(input->data[2].no, "3");
  EXPECT_EQ(log.Warnings().size(), 1u);  // the skipped entry

  // A "data" of the wrong type still gives a record with no questions, while a document that is
  // not an object gives no record.
  auto noList = InputJson::FromJson(R"({"data":{}})");
  ASSERT_TRUE(noList);
  EXPECT_TRUE(noList->data.empty());
  EXPECT_FALSE(InputJson::FromJson("[]"));
  EXPECT_FALSE(InputJson::FromJson("not json"));
}

TEST(JsonParseTest, GivesANodeOnlyForJsonText) {
  EXPECT_FALSE(JSON::Parse(""));
  EXPECT_FALSE(JSON::Parse(" \n"));
  EXPECT_FALSE(JSON::Parse(R"({"a":)"));
  auto withBom = JSON::Parse("\xEF\xBB\xBF{\"game_manager\":{\"is_bgm\":true}}");
  ASSERT_TRUE(withBom);
  EXPECT_EQ((*withBom)["game_manager"]["is_bgm"], true);
  std::string error;
  EXPECT_FALSE(JSON::Parse("[1,]", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace

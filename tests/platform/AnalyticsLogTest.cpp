#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"
#include "tests/platform/TempDataDir.h"

// The local analytics log stays bounded: past its limit the file moves to the previous-file
// name and a new one starts. Every line of both files is a whole event, and together they
// hold the latest events in order.
namespace {

std::vector<nlohmann::json> Lines(const std::string& file) {
  std::vector<nlohmann::json> out;
  std::istringstream in(TempDataDir::Read(file));
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(AnalyticsLog, RotatesToOnePreviousFileAtItsLimitWithoutSplittingAnEvent) {
  TempDataDir dir;
  const std::string log = dir.File("analytics.log");
  const size_t limit = 1000;
  Analytics::SetLogFile(log, limit);
  for (int i = 0; i < 40; ++i) Analytics::LogEvent("answer", {{"n", i}, {"word", std::string(40, 'w')}});
  Analytics::SetLogFile("");

  const std::vector<nlohmann::json> previous = Lines(log + Analytics::kPreviousSuffix);
  const std::vector<nlohmann::json> current = Lines(log);
  EXPECT_LE(TempDataDir::Read(log).size(), limit);
  EXPECT_LE(TempDataDir::Read(log + Analytics::kPreviousSuffix).size(), limit);
  ASSERT_FALSE(previous.empty());
  ASSERT_FALSE(current.empty());
  // The newest events, without a gap: the previous file ends where the current one starts.
  EXPECT_EQ(current.back()["n"], 39);
  EXPECT_EQ(previous.back()["n"].get<int>() + 1, current.front()["n"].get<int>());
  for (size_t i = 1; i < current.size(); ++i) EXPECT_EQ(current[i]["n"], current[i - 1]["n"].get<int>() + 1);
  EXPECT_TRUE(dir.Logged({"moved to " + log + Analytics::kPreviousSuffix}));
}

TEST(AnalyticsLog, AFileLeftFullByAnEarlierRunRotatesAtTheFirstEvent) {
  TempDataDir dir;
  const std::string log = dir.File("analytics.log");
  TempDataDir::Write(log, std::string(2000, 'x') + "\n");
  Analytics::SetLogFile(log, 1000);
  Analytics::LogEvent("app_open");
  Analytics::SetLogFile("");
  EXPECT_EQ(TempDataDir::Read(log + Analytics::kPreviousSuffix).size(), 2001u);
  ASSERT_EQ(Lines(log).size(), 1u);
  EXPECT_EQ(Lines(log)[0]["event"], "app_open");
}

}  // namespace

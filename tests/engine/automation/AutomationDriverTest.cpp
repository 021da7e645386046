#include <gtest/gtest.h>

#include <sstream>

#include "engine/app/App.h"
#include "engine/automation/AutomationDriver.h"

// Whatever arrives on standard input, the driver answers one JSON line and keeps going.
TEST(AutomationDriver, HostileLinesGetAnErrorAnswerAndTheRunGoesOn) {
  App app;
  AutomationDriver driver(app);
  std::istringstream in(
      "\xff\xfe\n"
      "not json\n"
      "[1,2]\n"
      "{\"cmd\":42}\n"
      "{\"cmd\":\"nope\"}\n"
      "{\"cmd\":\"advance\",\"seconds\":1e308}\n"
      "{\"cmd\":\"advance\",\"frames\":-5}\n"
      "{\"cmd\":\"advance\",\"seconds\":\"soon\"}\n"
      "\n"
      "{\"cmd\":\"advance\",\"seconds\":0.5}\n"
      "{\"cmd\":\"quit\"}\n"
      "{\"cmd\":\"state\"}\n");
  std::ostringstream out;
  EXPECT_EQ(driver.Run(in, out), 0);
  std::istringstream answers(out.str());
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(answers, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 10u);  // the blank line is skipped; nothing is read after quit
  for (size_t i = 0; i < 8; ++i) EXPECT_FALSE(lines[i]["ok"]) << i;
  EXPECT_EQ(lines[8]["frames"], 30);
  EXPECT_TRUE(lines[9]["ok"]);
  EXPECT_TRUE(driver.quit());
}

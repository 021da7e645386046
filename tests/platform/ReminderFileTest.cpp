/*
 * Checks that an unusable reminder file reads as an empty list with a warning, and that
 * registering and cancelling work normally afterwards.
 */
#include <gtest/gtest.h>

#include "engine/platform/ReminderFile.h"
#include "tests/platform/TempDataDir.h"

TEST(ReminderFile, ABrokenFileIsReportedAndStartedAfresh) {
  // Three kinds of damage: a field of the wrong type, JSON that breaks off, and valid JSON whose
  // root is not an object.
  for (const char* broken : {R"({"reminders":[{"delay":"soon"}]})", "{\"reminders\": [", "[]"}) {
    TempDataDir dir;
    TempDataDir::Write(dir.File(ReminderFile::FILE_NAME), broken);
    ReminderFile reminders;
    EXPECT_TRUE(ReminderFile::Pending().empty()) << broken;
    EXPECT_TRUE(dir.Logged({"warning", "reminders.json cannot be read"})) << broken;
    reminders.Register(60, "msg", "title");
    auto pending = ReminderFile::Pending();
    ASSERT_EQ(pending.size(), 1u) << broken;
    EXPECT_EQ(pending[0].delay, 60);
    EXPECT_EQ(pending[0].title, "title");
    reminders.CancelAll();
    EXPECT_TRUE(ReminderFile::Pending().empty());
    // Cancelling empties the list but leaves the file in place.
    EXPECT_TRUE(SafeFile::Exists(dir.File(ReminderFile::FILE_NAME)));
  }
}

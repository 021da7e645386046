#pragma once
#include <string>
#include <string_view>
#include <vector>

// One "answer" event of a player's analytics log: a tap on a section's picture (x, y in
// picture pixels, origin top-left) or a word answered, with its result, the seconds since the
// question closed and how many answers the section had had before on that device.
struct AnswerEvent {
  std::string source;  // "file:line", for reports
  int caseId = 0;
  int sectionId = 0;
  bool word = false;
  double x = 0;
  double y = 0;
  std::string text;  // the word answered
  bool right = false;
  double seconds = 0;
  int tapsBefore = 0;
};

// Reads analytics logs (one JSON object a line) and keeps their "answer" events. Other events
// and blank lines are passed over; a damaged answer line (not JSON, a member missing or of the
// wrong kind, a negative count) is named in problems() and skipped.
class TapLog {
 public:
  // False (and a problem) when the file cannot be opened.
  bool ReadFile(const std::string& file);
  void ReadText(std::string_view text, const std::string& source);

  const std::vector<AnswerEvent>& events() const { return _events; }
  const std::vector<std::string>& problems() const { return _problems; }
  // How many lines were skipped as damaged.
  int damaged() const { return _damaged; }

  // Longer lines are not read: no game writes them.
  static constexpr size_t MAX_LINE = 64 * 1024;
  // Damaged lines named in problems(); the rest are only counted.
  static constexpr int NAMED_DAMAGED = 20;

 private:
  void ReadLine(std::string_view line, const std::string& source);

  std::vector<AnswerEvent> _events;
  std::vector<std::string> _problems;
  int _damaged = 0;
};

#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

struct Data;
struct Section;

// The record of every answer given on the play screen, for case writers: each tap on the
// illustration and each word answered becomes one local analytics event "answer" with the
// case and section ids, the picture point (or the word), whether it was right, the seconds
// since the section's question closed and how many answers the section had before. The
// count is kept per section in the preferences store, so it spans runs: an event with
// "taps_before" 0 is a player's first try. Nothing leaves the machine.
class AnswerRecord {
 public:
  static constexpr const char* EVENT = "answer";

  // The question dialog of the section closed now: the clock of the next answers starts.
  void QuestionClosed();
  void Tap(const Data& data, const Section& section, float x, float y, bool right);
  void Word(const Data& data, const Section& section, const std::string& word, bool right);

  // The preferences key of a section's answer count.
  static std::string CountKey(int stageId, int sectionId);

 private:
  // Adds the members every answer carries to `fields`, sends the event and counts it.
  void Send(const Data& data, const Section& section, bool right, nlohmann::json& fields) const;

  double _questionClosedAt = -1;
};

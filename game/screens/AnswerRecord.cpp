#include "game/screens/AnswerRecord.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/Analytics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Time.h"
#include "game/content/Data.h"
#include "game/content/Section.h"

namespace {
// Picture points keep the answer test's thousandths; seconds are kept to the hundredth.
// Dividing by the whole scale gives the double nearest the decimal, which prints short.
double Rounded(double v, double scale) { return std::round(v * scale) / scale; }
}  // namespace

std::string AnswerRecord::CountKey(int stageId, int sectionId) {
  return "ANSWER_COUNT_" + std::to_string(stageId) + "_" + std::to_string(sectionId);
}

void AnswerRecord::QuestionClosed() { _questionClosedAt = Time::time; }

void AnswerRecord::Tap(const Data& data, const Section& section, float x, float y, bool right) {
  nlohmann::json fields = {{"input", "tap"}, {"x", Rounded(x, 1000)}, {"y", Rounded(y, 1000)}};
  Send(data, section, right, fields);
}

void AnswerRecord::Word(const Data& data, const Section& section, const std::string& word, bool right) {
  nlohmann::json fields = {{"input", "word"}, {"word", word}};
  Send(data, section, right, fields);
}

void AnswerRecord::Send(const Data& data, const Section& section, bool right, nlohmann::json& fields) const {
  const std::string key = CountKey(data.StageId, section.SectionID);
  const int before = PlayerPrefs::GetInt(key, 0);
  // Before the question has closed (a test calling in directly) there is no clock: 0 s.
  double seconds = _questionClosedAt < 0 ? 0 : std::max(0.0, Time::time - _questionClosedAt);
  fields["case"] = data.StageId;
  fields["section"] = section.SectionID;
  fields["right"] = right;
  fields["seconds"] = Rounded(seconds, 100);
  fields["taps_before"] = before;
  Analytics::LogEvent(EVENT, fields);
  PlayerPrefs::SetInt(key, before + 1);
}

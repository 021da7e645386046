#include "game/screens/AnswerRecord.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Time.h"
#include "game/content/Data.h"
#include "game/content/Section.h"

namespace {
// Picture points keep the answer test's thousandths; seconds are kept to the hundredth.
// Dividing by the whole scale gives the double nearest the decimal, which prints short.
double Rounded(double v, double scale) { return std::round(v * scale) / scale; }

// The highest stored tap count read back: far above any play, far enough below the 32-bit
// limit that counting on from it cannot overflow.
constexpr int kCountLimit = 1000000000;

// The stored count under that key, kept to 0 .. kCountLimit (a hand-edited or damaged file).
int StoredCount(const std::string& key) {
  const int stored = PlayerPrefs::GetInt(key, 0);
  if (stored >= 0 && stored <= kCountLimit) return stored;
  const int bounded = stored < 0 ? 0 : kCountLimit;
  Log::Warning("AnswerRecord: the stored " + key + " " + std::to_string(stored) + " is outside 0.." +
               std::to_string(kCountLimit) + "; read as " + std::to_string(bounded));
  return bounded;
}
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
  const int before = StoredCount(key);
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

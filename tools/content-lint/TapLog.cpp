/*
 * Turns log text into checked answer events. ReadFile loads a file whole and hands it to ReadText,
 * which splits it into numbered lines, and ReadLine checks one line and appends an event or counts
 * it as damaged. Events, problems and the damage count build up over calls, so several logs can be
 * read into one TapLog.
 */
#include "tools/content-lint/TapLog.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {
using json = nlohmann::json;

// A whole number that fits an int, or the reason it is not one.
bool IntMember(const json& j, const char* name, int& out, std::string& why) {
  auto it = j.find(name);
  if (it == j.end() || !it->is_number_integer()) {
    why = std::string("\"") + name + "\" is missing or not a whole number";
    return false;
  }
  // Read into a wider type first, so that 3000000000 is reported as out of range instead of being
  // cut down to some other int.
  auto v = it->get<long long>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    why = std::string("\"") + name + "\" is out of range";
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

bool NumberMember(const json& j, const char* name, double& out, std::string& why) {
  auto it = j.find(name);
  if (it == j.end() || !it->is_number()) {
    why = std::string("\"") + name + "\" is missing or not a number";
    return false;
  }
  out = it->get<double>();
  if (!std::isfinite(out)) {
    why = std::string("\"") + name + "\" is not finite";
    return false;
  }
  return true;
}
}  // namespace

bool TapLog::ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    _problems.push_back(file + ": cannot be read");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  ReadText(text.str(), file);
  return true;
}

void TapLog::ReadText(std::string_view text, const std::string& source) {
  size_t number = 0;
  // The last line may lack a newline: end then becomes the text's size and at moves one past it,
  // which stops the loop. For "a\nb" the lines start at 0 and 2, and at ends as 4. Blank lines are
  // counted too, so the numbers match those in an editor.
  for (size_t at = 0; at <= text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") != std::string_view::npos)
      ReadLine(line, source + ":" + std::to_string(number));
    at = end + 1;
  }
}

void TapLog::ReadLine(std::string_view line, const std::string& source) {
  auto damaged = [&](const std::string& why) {
    // The limit on named lines is shared by all logs read into this object; the count itself goes
    // on past it.
    if (++_damaged <= NAMED_DAMAGED) _problems.push_back(source + ": damaged line skipped: " + why);
  };
  if (line.size() > MAX_LINE) return damaged("longer than " + std::to_string(MAX_LINE) + " bytes");
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
  json j = json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return damaged("not a JSON object");
  auto name = j.find("event");
  if (name == j.end() || !name->is_string()) return damaged("no \"event\" name");
  // Checked before the other members, so events of other kinds need not have them.
  if (*name != "answer") return;

  AnswerEvent e;
  e.source = source;
  std::string why;
  // The chain stops at the first member that fails, and why describes that one.
  if (!IntMember(j, "case", e.caseId, why) || !IntMember(j, "section", e.sectionId, why) ||
      !IntMember(j, "taps_before", e.tapsBefore, why) || !NumberMember(j, "seconds", e.seconds, why))
    return damaged(why);
  auto right = j.find("right");
  if (right == j.end() || !right->is_boolean()) return damaged("\"right\" is missing or not true or false");
  e.right = right->get<bool>();
  if (e.tapsBefore < 0) return damaged("\"taps_before\" is negative");
  if (e.seconds < 0) return damaged("\"seconds\" is negative");
  auto input = j.find("input");
  // A missing input, or one that is not the text "word", makes this a tap, which must then have x
  // and y.
  e.word = input != j.end() && *input == "word";
  if (e.word) {
    auto word = j.find("word");
    if (word == j.end() || !word->is_string()) return damaged("a word answer without its \"word\"");
    e.text = word->get<std::string>();
  } else if (!NumberMember(j, "x", e.x, why) || !NumberMember(j, "y", e.y, why)) {
    return damaged(why);
  }
  // Reached only when every check has passed, so no half-filled event is kept.
  _events.push_back(std::move(e));
}

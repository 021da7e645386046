/*
 * Checks a stage document against the rules the game relies on and collects the results as
 * findings, each with a level, a path into the JSON and a message. Check parses the text, then
 * walks from the status weights through the cases to their sections, passing the same output list
 * and a growing path down to each step. Only an unreadable or empty document ends the walk; other
 * problems are recorded and checking goes on, so one run reports as many as it can. Picture checks
 * ask _pictures about existence and size, and HasErrors reduces the list to a yes or no in which
 * warnings do not count.
 */
#include "tools/content-lint/ContentLint.h"

#include <map>

#include "engine/core/JsonReadError.h"
#include "game/content/ContentPicture.h"
#include "game/content/RemoteData.h"
#include "game/content/RemoteDataBlocks.h"
#include "game/content/RemoteDataReader.h"

namespace {
// Findings are appended, so the list keeps the order in which the checks ran.
void Error(std::vector<LintFinding>& out, const std::string& path, const std::string& message) {
  out.push_back({LintFinding::Level::Error, path, message});
}
void Warning(std::vector<LintFinding>& out, const std::string& path, const std::string& message) {
  out.push_back({LintFinding::Level::Warning, path, message});
}

// The UTF-8 text split into characters (code points), each kept as its UTF-8 bytes.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    // Made unsigned because a plain char may be negative from 0x80 up, which would spoil the
    // comparison and the shifts.
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xE3 >> 4 is 0xE, so three bytes. A byte that fits no
    // pattern, such as a stray continuation byte, counts as one, so the loop always moves forward.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
    // substr stops at the end of the text, so a sequence cut short yields a shorter piece rather
    // than reading past the end.
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// The game counts a word's slots in 16-bit code units: characters beyond the basic plane
// (four UTF-8 bytes) take two.
int Utf16Length(const std::string& text) {
  int n = 0;
  // Three letters and one four-byte character give 3 + 2 = 5 slots, though they are four
  // characters.
  for (const std::string& ch : Characters(text)) n += ch.size() == 4 ? 2 : 1;
  return n;
}

// For "data[0]", "section" and 1 this gives "data[0].section[1]"; the index is zero-based, unlike
// the ids in the document.
std::string Index(const std::string& at, const char* member, size_t i) {
  return at + "." + member + "[" + std::to_string(i) + "]";
}
}  // namespace

bool ContentLint::HasErrors(const std::vector<LintFinding>& findings) {
  for (const LintFinding& f : findings) {
    if (f.level == LintFinding::Level::Error) return true;
  }
  return false;
}

std::vector<LintFinding> ContentLint::Check(std::string_view documentText) const {
  std::vector<LintFinding> out;
  std::unique_ptr<RemoteData> remote;
  try {
    remote = RemoteDataReader::Parse(documentText);
  } catch (const JsonReadError& e) {
    // The reader's own path and reason become the single finding, since there is no parsed
    // document to look at further.
    Error(out, e.Path(), e.Reason());
    return out;
  }
  if (!remote) {
    Error(out, "", "the document is empty");
    return out;
  }
  // Recorded without returning: the cases can still be checked, and the author sees those problems
  // in the same run.
  if (!RemoteDataBlocks::IsAcceptable(*remote)) {
    Error(out, "status", "no \"status\" object: the game does not accept the document");
  }
  if (!remote->StatusAndroid) {
    Error(out, "status_android", "no \"status_android\" object: every switch of this build is read from it");
  } else {
    // Only reached when the block exists, because the weights are read through the dereferenced
    // value.
    CheckWeights(*remote->StatusAndroid, "status_android", out);
  }

  const bool android = remote->Data_a.has_value();
  const std::vector<Data>& cases = RemoteDataBlocks::GetData(*remote);
  // The prefix names the block being checked, so that a finding's path leads to the right list in
  // the document.
  const std::string list = android ? "data_android" : "data";
  if (cases.empty()) Error(out, list, "the case list is empty");
  for (size_t i = 0; i < cases.size(); ++i) {
    CheckCase(cases[i], i, list + "[" + std::to_string(i) + "]", out);
  }
  // The first block's readers (the unlock-all control) number its cases the same way.
  if (android) {
    // Needed only when "data_android" is present, because CheckCase above has looked at that list
    // and not at the "data" copy.
    for (size_t i = 0; i < remote->Data.size(); ++i)
      if (remote->Data[i].StageId != static_cast<int32_t>(i + 1))
        Error(out, "data[" + std::to_string(i) + "].stageId",
              "is " + std::to_string(remote->Data[i].StageId) + ", expected " + std::to_string(i + 1) +
                  ": the \"data\" copy must number its cases as \"data_android\" does");
  }
  // A differing count is a warning, so by itself it does not make HasErrors true.
  if (android && remote->Data.size() != cases.size()) {
    Warning(out, "data", "holds " + std::to_string(remote->Data.size()) + " cases, \"data_android\" " +
                             std::to_string(cases.size()) + ": the unlock-all control counts \"data\"");
  }
  return out;
}

void ContentLint::CheckCase(const Data& data, size_t index, const std::string& at,
                            std::vector<LintFinding>& out) const {
  // Ids start at 1 and positions at 0: the third case, at index 2, must have stageId 3. Gaps,
  // repeats and reordered cases all show up here.
  if (data.StageId != static_cast<int32_t>(index + 1)) {
    Error(out, at + ".stageId", "is " + std::to_string(data.StageId) + ", expected " + std::to_string(index + 1) +
                                    ": progress is created under stageId - 1 and read by position");
  }
  CheckPicture("illust/stage/", data.Illust, at + ".illust", true, out);
  // The before picture is required only up to a certain stageId. Later cases may leave it out, but
  // one that is named is still checked. The test uses the id the case states, not its position.
  CheckPicture("illust/stage/", data.IllustSub, at + ".illustSub", data.StageId <= ContentPicture::BEFORE_PICTURE_CASES, out);
  if (data.Section.empty()) Error(out, at + ".section", "the case has no sections");
  for (size_t j = 0; j < data.Section.size(); ++j) {
    CheckSection(data, data.Section[j], j, Index(at, "section", j), out);
  }
}

void ContentLint::CheckSection(const Data& data, const Section& section, size_t index, const std::string& at,
                               std::vector<LintFinding>& out) const {
  if (section.SectionID != static_cast<int32_t>(index + 1)) {
    Error(out, at + ".sectionId",
          "is " + std::to_string(section.SectionID) + ", expected " + std::to_string(index + 1));
  }
  // Equality rather than "greater than" gives one warning per case, at the first section past the
  // limit, however many follow.
  if (index == MAX_SECTIONS) {
    Warning(out, at, "sections beyond the fourth have no progress marker");
  }
  // A non-empty "correct" alone decides the kind of section; it selects which picture is required
  // and which of the two checks below runs.
  const bool word = !section.Correct.empty();
  // The word panel shows the question picture; the answer screen shows the answer picture
  // only for a section answered on the illustration.
  CheckPicture("illust/question_image/", section.QuestionImage, at + ".question_image", word, out);
  // The two requirements are opposites: a word section must name its question picture, a tap
  // section its answer picture. The other one is optional, but is checked if named.
  CheckPicture("illust/answer/", section.AnswerImage, at + ".answer_image", !word, out);
  if (word) {
    CheckWord(section, at, out);
    if (section.AnswerW != 0 || section.AnswerH != 0)
      Warning(out, at + ".correct",
              "\"" + section.Correct + "\" makes this a word-entry section: the word panel replaces the picture and "
              "its answer rectangle is never used (leave \"correct\" empty for a tap section)");
  } else {
    CheckRectangle(data, section, at, out);
  }
}

void ContentLint::CheckWord(const Section& section, const std::string& at, std::vector<LintFinding>& out) const {
  int length = Utf16Length(section.Correct);
  // Slots are counted in UTF-16 units, while the tile checks below work on whole characters, so
  // the two counts can differ for the same word.
  if (length > ANSWER_SLOTS) {
    Error(out, at + ".correct", "\"" + section.Correct + "\" needs " + std::to_string(length) +
                                    " answer slots, the row has " + std::to_string(ANSWER_SLOTS));
  }
  // Pointers put the ten separate fields in order, so that index k matches the field name w(k + 1)
  // in the messages.
  const std::string* tiles[] = {&section.W1, &section.W2, &section.W3, &section.W4, &section.W5,
                                &section.W6, &section.W7, &section.W8, &section.W9, &section.W10};
  std::map<std::string, int> offered;
  for (size_t k = 0; k < 10; ++k) {
    const std::string& tile = *tiles[k];
    // An unused tile is not a problem in itself; it matters only if a needed character is then
    // missing.
    if (tile.empty()) continue;
    if (Characters(tile).size() != 1) {
      Warning(out, at + ".w" + std::to_string(k + 1), "\"" + tile + "\" is not one character");
    }
    // A tile of several characters is counted under its full text, so "AB" offers neither "A" nor
    // "B" and can lead to an error below as well.
    ++offered[tile];
  }
  // Each tile can be placed once, so a character used twice must be offered twice.
  std::map<std::string, int> needed;
  for (const std::string& ch : Characters(section.Correct)) ++needed[ch];
  for (const auto& [ch, count] : needed) {
    // For "ABA" the word needs A twice and B once; with one tile of each, A has 1 of 2 and is
    // reported while B passes. Surplus tiles are accepted, as they serve as decoys.
    int have = offered.count(ch) ? offered[ch] : 0;
    if (have < count) {
      Error(out, at + ".correct", "needs \"" + ch + "\" " + std::to_string(count) + " time(s), w1...w10 offer it " +
                                      std::to_string(have) + " time(s)");
    }
  }
}

void ContentLint::CheckRectangle(const Data& data, const Section& section, const std::string& at,
                                 std::vector<LintFinding>& out) const {
  // Comes before the minimum size check and returns, so an empty rectangle is reported once and
  // not also as too small.
  if (section.AnswerW <= 0 || section.AnswerH <= 0) {
    Error(out, at + ".answer_w", "the answer rectangle is empty (" + std::to_string(section.AnswerW) + "x" +
                                     std::to_string(section.AnswerH) + ")");
    return;
  }
  // One short side is enough for the warning, and the bounds are still checked afterwards.
  if (section.AnswerW < MIN_RECT || section.AnswerH < MIN_RECT) {
    Warning(out, at + ".answer_w", "the answer rectangle is smaller than " + std::to_string(MIN_RECT) + "x" +
                                       std::to_string(MIN_RECT) + " picture pixels: hard to hit with a finger");
  }
  // The bounds depend on which picture this section is played on, so PlayPicture picks it from the
  // case and the section.
  auto path = ContentPicture::ResourcePath(ContentPicture::STAGE_FOLDER, ContentPicture::PlayPicture(data, section));
  if (!path) return;  // the picture itself has been reported
  auto size = _pictures.SizeOf(*path);
  // Without a size there is nothing to measure against, so the bounds check is left out.
  if (!size) return;
  // The same half sizes as the game's hit test: integer halves around the centre.
  int hw = section.AnswerW / 2, hh = section.AnswerH / 2;
  // Halving drops the remainder: centre 50 and width 61 give a half of 30 and the span 20..80, the
  // same as width 60.
  int left = section.AnswerX - hw, right = section.AnswerX + hw;
  int top = section.AnswerY - hh, bottom = section.AnswerY + hh;
  std::string box = "x " + std::to_string(left) + ".." + std::to_string(right) + ", y " + std::to_string(top) +
                    ".." + std::to_string(bottom);
  // An edge that touches the border passes. On a picture 200 wide, centre 170 and width 60 end at
  // 200 and are accepted; centre 171 ends at 201 and is reported.
  if (left < 0 || right > size->width) {
    Error(out, at + ".answer_x", "the answer rectangle (" + box + ") leaves the picture " + *path + " (" +
                                     std::to_string(size->width) + " wide)");
  }
  // Separate from the horizontal check, so a rectangle over a corner gives two findings.
  if (top < 0 || bottom > size->height) {
    Error(out, at + ".answer_y", "the answer rectangle (" + box + ") leaves the picture " + *path + " (" +
                                     std::to_string(size->height) + " high)");
  }
}

// Goes from name to existence to readable size and stops at the first failure, so one picture
// gives at most one finding. Returns the resource path without ".png", or an empty string if the
// picture is absent or failed.
std::string ContentLint::CheckPicture(const std::string& folder, const std::string& name, const std::string& at,
                                      bool required, std::vector<LintFinding>& out) const {
  if (name.empty()) {
    if (required) Error(out, at, "no picture named");
    return {};
  }
  // Must come before any lookup: only a name accepted here is turned into a path that _pictures is
  // asked about.
  auto path = ContentPicture::ResourcePath(folder, name);
  if (!path) {
    Error(out, at, "\"" + name + "\" is not a plain resource name: it could reach outside assets/");
    return {};
  }
  if (!_pictures.Exists(*path)) {
    Error(out, at, "no picture " + *path + ".png in " + _pictures.Searched());
    return {};
  }
  // SizeOf fills in "why" when it gives no size, and that text completes the message.
  if (std::string why; !_pictures.SizeOf(*path, &why)) {
    Error(out, at, *path + ".png would be refused by the game: " + why);
    return {};
  }
  return *path;
}

void ContentLint::CheckWeights(const Status& status, const std::string& at, std::vector<LintFinding>& out) {
  // All six weights share one draw, so it is their sum that counts, not any single value.
  int64_t normal = status.AdmobRatio1 + status.AdmobRatio2 + status.AdmobRatio3 + status.AdmobRatio4 +
                   status.AdmobRatio5 + status.AdgRatio;
  int64_t trap = status.TrapAdmobRatio1 + status.TrapAdmobRatio2 + status.TrapAdmobRatio3 +
                 status.TrapAdmobRatio4 + status.TrapAdmobRatio5 + status.TrapAdgRatio;
  // Exactly 100 passes. Weights of 40, 40 and 30 add up to 110 and are reported, since the last 10
  // lie past the highest draw.
  if (normal > 100) {
    Warning(out, at + ".admob_ratio", "rectangle weights add up to " + std::to_string(normal) +
                                              ", more than 100: the draw runs from 1 to 100, so weight past it never wins");
  }
  if (trap > 100) {
    Warning(out, at + ".trap_admob_ratio", "trap weights add up to " + std::to_string(trap) +
                                                   ", more than 100: the draw runs from 1 to 100, so weight past it never wins");
  }
}

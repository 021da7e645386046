/*
 * Turns players' logged answers into per-section figures and into warnings about sections that
 * seem to mislead. Build reads the document, makes one SectionHeat per section, sorts each answer
 * onto its section by case and section id, and at the end has Sum work out the figures. Findings,
 * Table, Figures and Spot only read those results, so they have nothing to show until Build has
 * succeeded. Answers that fit no section, or do not suit the one they name, are left out and
 * counted.
 */
#include "tools/content-lint/Heatmap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "engine/core/JsonReadError.h"
#include "game/content/ContentPicture.h"
#include "game/content/RemoteData.h"
#include "game/content/RemoteDataBlocks.h"
#include "game/content/RemoteDataReader.h"
#include "tools/content-lint/PictureFiles.h"

namespace {
// A tap a little outside the picture is a finger on its edge; farther out it is no tap the
// game could have recorded.
constexpr double EDGE_SLACK = 1;
// Skipped answers are each named up to this many times per kind, then counted.
constexpr int NAMED_PER_KIND = 10;

// A negative share is the mark for "nothing to count" and prints as a dash, which keeps it apart
// from a real 0%. A share of 0.256 prints as 26%.
std::string Percent(double share) {
  if (share < 0) return "-";
  char b[16];
  std::snprintf(b, sizeof b, "%.0f%%", share * 100);
  return b;
}

std::string Seconds(double s) {
  if (s < 0) return "-";
  char b[24];
  std::snprintf(b, sizeof b, "%.1f s", s);
  return b;
}

// Takes its own copy, since it has to sort. An even count averages the middle two: 1, 2, 4, 9
// gives 3. No values give -1, which Seconds prints as a dash.
double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
}  // namespace

// On each axis at most one of the two differences is positive, and both are zero or less between
// the edges, so the 0.0 wins there. For a rectangle spanning x 10..50 and y 10..30, the point (53,
// 34) is 3 and 4 away, which makes 5.
double Heatmap::Distance(const SectionHeat& s, double x, double y) {
  double dx = std::max({double(s.left) - x, 0.0, x - double(s.right)});
  double dy = std::max({double(s.top) - y, 0.0, y - double(s.bottom)});
  return std::hypot(dx, dy);
}

bool Heatmap::Build(std::string_view documentText, const std::vector<AnswerEvent>& answers) {
  // Cleared before parsing, so a document that fails to read leaves no sections from an earlier
  // call behind.
  _sections.clear();
  std::unique_ptr<RemoteData> remote;
  try {
    remote = RemoteDataReader::Parse(documentText);
  } catch (const JsonReadError& e) {
    _problems.push_back(std::string("the document does not read: ") + e.what());
    return false;
  }
  if (!remote) {
    _problems.push_back("the document is empty");
    return false;
  }
  PictureFiles pictures(_root);
  const std::string list = remote->Data_a.has_value() ? "data_android" : "data";
  const std::vector<Data>& cases = RemoteDataBlocks::GetData(*remote);
  // Maps case and section id to a position in _sections. It holds an index and not a pointer
  // because the vector may move its elements while it grows.
  std::map<std::pair<int, int>, size_t> byId;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Data& data = cases[i];
    for (size_t k = 0; k < data.Section.size(); ++k) {
      const ::Section& section = data.Section[k];
      SectionHeat s;
      // The path uses positions from 0, while caseId and sectionId are the document's own numbers,
      // which the log is matched against.
      s.path = list + "[" + std::to_string(i) + "].section[" + std::to_string(k) + "]";
      s.caseId = data.StageId;
      s.sectionId = section.SectionID;
      s.word = !section.Correct.empty();
      // Picks the picture the player answers on: the question picture for a word, the illustration
      // for a tap. Tap coordinates are compared with this picture's size further down.
      auto picture = s.word ? ContentPicture::ResourcePath(ContentPicture::QUESTION_FOLDER, section.QuestionImage)
                            : ContentPicture::ResourcePath(ContentPicture::STAGE_FOLDER,
                                                           ContentPicture::PlayPicture(data, section));
      // A refused name leaves the path empty, and an unreadable file leaves width and height at 0.
      // The section is kept either way and still collects answers.
      if (picture) {
        s.picture = *picture;
        if (auto size = pictures.SizeOf(*picture)) {
          s.width = size->width;
          s.height = size->height;
        }
      }
      // The game's hit test: the integer halves on both sides of the centre, inclusive.
      int hw = section.AnswerW / 2, hh = section.AnswerH / 2;
      s.answerX = section.AnswerX;
      s.answerY = section.AnswerY;
      // Integer halves make the box symmetric: a width of 101 centred on 200 has a half of 50 and
      // gives 150..250, and a width of 100 gives the same.
      s.left = section.AnswerX - hw;
      s.right = section.AnswerX + hw;
      s.top = section.AnswerY - hh;
      s.bottom = section.AnswerY + hh;
      // A document numbering two sections alike keeps the first (the checks report the fault).
      byId.emplace(std::pair{s.caseId, s.sectionId}, _sections.size());
      // The index stored in byId is the vector's size before this push, so the two statements must
      // stay in this order. The move also empties s, which must not be read afterwards.
      _sections.push_back(std::move(s));
    }
  }

  // Counts every skipped answer by kind, including those past the naming limit, because the
  // closing totals below are worked out from it.
  std::map<std::string, int> named;
  auto skip = [&](const std::string& kind, const std::string& message) {
    ++_skipped;
    if (++named[kind] <= NAMED_PER_KIND) _problems.push_back(message);
  };
  for (const AnswerEvent& e : answers) {
    auto it = byId.find({e.caseId, e.sectionId});
    if (it == byId.end()) {
      skip("unknown", e.source + ": case " + std::to_string(e.caseId) + " section " + std::to_string(e.sectionId) +
                          " is not in the document; skipped");
      continue;
    }
    SectionHeat& s = _sections[it->second];
    // Keeps each section's answers of one kind. Sum branches on the answer's own flag and Findings
    // on the section's, so a mixed section would give figures that do not belong together.
    if (e.word != s.word) {
      skip("kind", e.source + ": a " + (e.word ? "word" : "tap") + " answer for " + s.path + ", which is answered by " +
                       (s.word ? "a word" : "a tap") + "; skipped");
      continue;
    }
    // With a slack of 1, a picture 640 wide accepts x from -1 to 641. A width of 0 means the size
    // is unknown, and then no tap is rejected for its place.
    if (!e.word && s.width > 0 &&
        (e.x < -EDGE_SLACK || e.y < -EDGE_SLACK || e.x > s.width + EDGE_SLACK || e.y > s.height + EDGE_SLACK)) {
      char at[96];
      std::snprintf(at, sizeof at, "(%.6g, %.6g)", e.x, e.y);
      skip("outside", e.source + ": the tap " + at + " lies outside the " + std::to_string(s.width) + "x" +
                          std::to_string(s.height) + " picture of " + s.path + "; skipped");
      continue;
    }
    s.answers.push_back(e);
  }
  // Thirteen answers of one kind give ten named problems and one line saying 3 more were skipped.
  for (const auto& [kind, count] : named)
    if (count > NAMED_PER_KIND)
      _problems.push_back(std::to_string(count - NAMED_PER_KIND) + " more answer(s) skipped for the same reason");
  for (SectionHeat& s : _sections) Sum(s);
  return true;
}

// One pass sorts the answers into right, near miss, far miss and wrong word; the shares, median
// and gathering spot follow from those groups. It adds to the counters in place, so it must run
// once on a freshly built section. A player who taps wrong twice and then right counts as one
// player with two wrong taps and a first answer that was not right.
void Heatmap::Sum(SectionHeat& s) {
  s.taps = static_cast<int>(s.answers.size());
  int firstRight = 0;
  std::vector<double> rightSeconds;
  // Points into s.answers, which must not change while this list is in use.
  std::vector<const AnswerEvent*> far;
  std::map<std::string, int> wrongWords;
  int near = 0;
  for (const AnswerEvent& e : s.answers) {
    if (e.tapsBefore == 0) {
      ++s.players;
      if (e.right) ++firstRight;
    }
    if (e.right) {
      rightSeconds.push_back(e.seconds);
      continue;
    }
    ++s.wrong;
    if (e.word) {
      ++wrongWords[e.text];
    } else if (Distance(s, e.x, e.y) <= NEAR_PIXELS) {
      ++near;
    } else {
      far.push_back(&e);
    }
  }
  // With no first answers, or no wrong taps, the shares keep their -1 and no division by zero
  // takes place. Word sections never get a near share, so the tightness warning cannot fire for
  // them.
  if (s.players) s.firstRight = double(firstRight) / s.players;
  s.medianSeconds = Median(rightSeconds);
  if (!s.word && s.wrong) s.nearShare = double(near) / s.wrong;
  // The spot: the far wrong tap with the most far wrong taps around it, and their mean.
  for (const AnswerEvent* a : far) {
    // Each far tap is tried as a centre and compared with all the others, so the work grows with
    // the square of their number. The centre counts itself, which keeps n at 1 or more for the
    // division below.
    int n = 0;
    double sx = 0, sy = 0;
    for (const AnswerEvent* b : far)
      if (std::hypot(a->x - b->x, a->y - b->y) <= SPOT_RADIUS) {
        ++n;
        sx += b->x;
        sy += b->y;
      }
    // The strict comparison lets the earliest centre win a tie. The spot reported is the mean of
    // the group, not the centre tap itself.
    if (n > s.spotTaps) {
      s.spotTaps = n;
      s.spotX = sx / n;
      s.spotY = sy / n;
    }
  }
  for (const auto& [word, n] : wrongWords)
    if (n > s.topWrongCount) {
      s.topWrongWord = word;
      s.topWrongCount = n;
    }
}

std::vector<LintFinding> Heatmap::Findings() const {
  std::vector<LintFinding> out;
  for (const SectionHeat& s : _sections) {
    // Besides holding back judgement on few answers, this keeps s.wrong above zero for the
    // divisions below.
    if (s.wrong < MIN_WRONG) continue;
    char b[256];
    if (s.nearShare >= NEAR_WARN_SHARE) {
      std::snprintf(b, sizeof b,
                    "%s of the %d wrong taps fell within %.0f pixels of the answer rectangle: it is probably too "
                    "tight for its clue",
                    Percent(s.nearShare).c_str(), s.wrong, NEAR_PIXELS);
      out.push_back({LintFinding::Level::Warning, s.path, b});
    }
    // Both limits must be met: 5 gathered taps of 16 wrong ones (31%) give a warning, 5 of 20
    // (25%) do not. A section can get this warning as well as the one about tightness.
    if (!s.word && s.spotTaps >= MIN_WRONG && double(s.spotTaps) / s.wrong >= SPOT_WARN_SHARE) {
      std::snprintf(b, sizeof b,
                    "%d of the %d wrong taps gather around (%.0f, %.0f): players may see a second answer there",
                    s.spotTaps, s.wrong, s.spotX, s.spotY);
      out.push_back({LintFinding::Level::Warning, s.path, b});
    }
    if (s.word && double(s.topWrongCount) / s.wrong >= WORD_WARN_SHARE) {
      std::snprintf(b, sizeof b, "%d of the %d wrong words were \"%s\": players may read the clue that way",
                    s.topWrongCount, s.wrong, s.topWrongWord.c_str());
      out.push_back({LintFinding::Level::Warning, s.path, b});
    }
  }
  return out;
}

std::string Heatmap::Spot(const SectionHeat& s) {
  if (s.word) return s.topWrongCount ? "\"" + s.topWrongWord + "\" x" + std::to_string(s.topWrongCount) : "-";
  if (s.spotTaps < 2) return "-";  // one tap is no spot
  return "(" + std::to_string(int(std::lround(s.spotX))) + ", " + std::to_string(int(std::lround(s.spotY))) + ") x" +
         std::to_string(s.spotTaps);
}

// HeatmapRenderer splits this text at ", wrong near" to fill two caption lines, so that wording
// has to change in both places together.
std::string Heatmap::Figures(const SectionHeat& s) {
  return "players " + std::to_string(s.players) + ", taps " + std::to_string(s.taps) + ", first tap right " +
         Percent(s.firstRight) + ", median to right " + Seconds(s.medianSeconds) + ", wrong near rectangle " +
         Percent(s.nearShare) + ", wrong spot " + Spot(s);
}

// The header and the rows share the same column widths, and a change to one format string needs
// the same change in the other. A path longer than 28 characters is not cut but pushes its row's
// columns to the right.
std::string Heatmap::Table() const {
  std::string out;
  char line[512];
  std::snprintf(line, sizeof line, "%-28s %8s %6s %11s %10s %10s  %s\n", "section", "players", "taps", "first-right",
                "median", "near-miss", "wrong spot");
  out += line;
  for (const SectionHeat& s : _sections) {
    std::snprintf(line, sizeof line, "%-28s %8d %6d %11s %10s %10s  %s\n", s.path.c_str(), s.players, s.taps,
                  Percent(s.firstRight).c_str(), Seconds(s.medianSeconds).c_str(), Percent(s.nearShare).c_str(),
                  Spot(s).c_str());
    out += line;
  }
  return out;
}

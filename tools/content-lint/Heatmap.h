#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/content-lint/LintFinding.h"
#include "tools/content-lint/TapLog.h"

// The players' answers of a content document's sections, gathered from their analytics logs
// and summed up per section for the case writer: how many players, how many answers, how
// often the first tap was right, how long the right answer took, how many wrong taps fell
// just outside the rectangle (a rectangle probably too tight) and whether wrong taps gather
// on one spot (a second answer the writer did not mean). Answers for a case or section the
// document does not have, and taps outside the section's picture, are named and skipped.
class Heatmap {
 public:
  // A wrong tap this close to the rectangle (picture pixels) is a near miss.
  static constexpr double NEAR_PIXELS = 20;
  // Wrong taps this close to each other (and not near the rectangle) are one spot.
  static constexpr double SPOT_RADIUS = 25;
  // Below this many wrong answers a section gets no warning: too few to tell.
  static constexpr int MIN_WRONG = 5;
  static constexpr double NEAR_WARN_SHARE = 0.25;
  static constexpr double SPOT_WARN_SHARE = 0.30;
  // A word section: the same wrong word from this share of the wrong answers.
  static constexpr double WORD_WARN_SHARE = 0.40;

  struct SectionHeat {
    std::string path;  // "data_android[0].section[1]"
    int caseId = 0;
    int sectionId = 0;
    bool word = false;
    std::string picture;  // its resource path ("illust/stage/case01_before"); empty when unsafe
    int width = 0, height = 0;  // 0 when the picture could not be read
    int left = 0, top = 0, right = 0, bottom = 0;  // the answer rectangle, inclusive
    int answerX = 0, answerY = 0;
    std::vector<AnswerEvent> answers;

    // ---- the figures (a negative share or time: nothing to count it from) ----
    int players = 0;  // answers with no answer before them: each is one player's first
    int taps = 0;
    int wrong = 0;
    double firstRight = -1;     // share of first answers that were right
    double medianSeconds = -1;  // of the right answers
    double nearShare = -1;      // of the wrong taps, within NEAR_PIXELS of the rectangle
    int spotTaps = 0;           // the most wrong taps on one spot
    double spotX = 0, spotY = 0;
    std::string topWrongWord;  // word sections: the commonest wrong word
    int topWrongCount = 0;
  };

  explicit Heatmap(std::string assetsRoot) : _root(std::move(assetsRoot)) {}

  // Reads the document and sorts the answers onto its sections; false (and a problem) when
  // the document does not read.
  bool Build(std::string_view documentText, const std::vector<AnswerEvent>& answers);

  const std::vector<SectionHeat>& sections() const { return _sections; }
  const std::vector<std::string>& problems() const { return _problems; }
  // Answers skipped (unknown section, outside the picture).
  int skipped() const { return _skipped; }
  std::vector<LintFinding> Findings() const;
  // The printed table, one line per section after a header line.
  std::string Table() const;
  // The figures of one section in one line, as the table and the pictures' captions give them.
  static std::string Figures(const SectionHeat& s);
  // Where the wrong answers gather: "(x, y) xN" for taps, the commonest wrong word and its
  // count for a word section, "-" for none.
  static std::string Spot(const SectionHeat& s);

  // Distance from a picture point to the rectangle (0 inside).
  static double Distance(const SectionHeat& s, double x, double y);

 private:
  static void Sum(SectionHeat& s);

  std::string _root;
  std::vector<SectionHeat> _sections;
  std::vector<std::string> _problems;
  int _skipped = 0;
};

/*
 * Clamps the ids and answer rectangles of a parsed content document in place. Apply runs one
 * Bounder over the main case list and then over the Android list if there is one, so the count and
 * the first offender cover both. However many values move, one warning is logged.
 */
#include "game/content/ContentBounds.h"

#include <string>

#include "engine/core/Log.h"
#include "game/content/RemoteData.h"

namespace {

struct Bounder {
  int moved = 0;
  std::string first;  // where the first value out of bounds was, for the log

  void Bound(int32_t& value, int32_t limit, const std::string& where) {
    // Compares against both limits rather than negating value, because the lowest int32_t has no
    // positive counterpart. The limits themselves pass.
    if (value >= -limit && value <= limit) return;
    // Must run before value is overwritten: an answer_x of 5000000 is logged as
    // "data[0].section[2].answer_x 5000000", then becomes 1000000.
    if (first.empty()) first = where + " " + std::to_string(value);
    value = value < 0 ? -limit : limit;
    ++moved;
  }

  void Cases(std::vector<Data>& cases, const char* list) {
    for (size_t c = 0; c < cases.size(); ++c) {
      Data& d = cases[c];
      const std::string at = std::string(list) + "[" + std::to_string(c) + "]";
      Bound(d.StageId, ContentBounds::kIdLimit, at + ".stageId");
      for (size_t i = 0; i < d.Section.size(); ++i) {
        Section& s = d.Section[i];
        const std::string in = at + ".section[" + std::to_string(i) + "].";
        Bound(s.SectionID, ContentBounds::kIdLimit, in + "sectionId");
        Bound(s.AnswerX, ContentBounds::kCoordinateLimit, in + "answer_x");
        Bound(s.AnswerY, ContentBounds::kCoordinateLimit, in + "answer_y");
        Bound(s.AnswerW, ContentBounds::kCoordinateLimit, in + "answer_w");
        Bound(s.AnswerH, ContentBounds::kCoordinateLimit, in + "answer_h");
      }
    }
  }
};

}  // namespace

int ContentBounds::Apply(RemoteData& remote) {
  Bounder b;
  b.Cases(remote.Data, "data");
  if (remote.Data_a) b.Cases(*remote.Data_a, "data_android");
  if (b.moved)
    Log::Warning("### RemoteDataManager: " + std::to_string(b.moved) +
                 " number(s) of the document lay outside what the game computes with and were set to the nearest "
                 "bound (first: " + b.first + ")");
  return b.moved;
}

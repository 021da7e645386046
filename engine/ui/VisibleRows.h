#pragma once
#include <algorithm>
#include <cmath>

// The rows of a vertical list of equal rows that a recycling list keeps made: those in
// view plus `margin` rows on each side, as one run of a fixed length, so that a pool of
// that many rows serves every scroll position. Used by the case list.
struct VisibleRows {
  int first = 0;  // first row kept
  int count = 0;  // rows kept (the pool's size)

  // `scrolled` is how far the list's top has moved above the view's top, in the units of
  // `spacing` (top of one row to top of the next) and `viewHeight`.
  static VisibleRows Of(int rows, float spacing, float scrolled, float viewHeight, int margin) {
    if (rows <= 0 || spacing <= 0) return {0, 0};
    int inView = static_cast<int>(std::ceil(std::max(0.0f, viewHeight) / spacing)) + 1;  // a row cut at each edge
    int count = std::min(rows, inView + 2 * margin);
    int top = static_cast<int>(std::floor(std::max(0.0f, scrolled) / spacing));
    return {std::clamp(top - margin, 0, rows - count), count};
  }
  bool Holds(int row) const { return row >= first && row < first + count; }
};

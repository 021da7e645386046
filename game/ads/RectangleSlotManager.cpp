/*
 * Maps a slot to its ad unit; any number outside 0 to 3 gives the fifth.
 */
#include "game/ads/RectangleSlotManager.h"

std::string RectangleAdUnit(const Advertisement& ids, int slot) {
  switch (slot) {
    case 0: return ids.ADMOB_RECTANGLE;
    case 1: return ids.ADMOB_RECTANGLE_2;
    case 2: return ids.ADMOB_RECTANGLE_3;
    case 3: return ids.ADMOB_RECTANGLE_4;
    default: return ids.ADMOB_RECTANGLE_5;
  }
}

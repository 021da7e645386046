#pragma once
#include "game/ads/AdgRectangleManager.h"
#include "game/ads/RectangleSlotManager.h"

// The five bottom rectangle slots (draw results 0 to 4) and their five centred trap
// twins, which use the same ad unit settings through views of their own. Each is a
// singleton of its own type; they differ only in their slot number and kind.
class RectangleManager : public RectangleSlotManager<RectangleManager, 0, false> {};
class RectangleManager2nd : public RectangleSlotManager<RectangleManager2nd, 1, false> {};
class RectangleManager3rd : public RectangleSlotManager<RectangleManager3rd, 2, false> {};
class RectangleManager4th : public RectangleSlotManager<RectangleManager4th, 3, false> {};
class RectangleManager5th : public RectangleSlotManager<RectangleManager5th, 4, false> {};
class TrapRectangleManager : public RectangleSlotManager<TrapRectangleManager, 0, true> {};
class TrapRectangleManager2nd : public RectangleSlotManager<TrapRectangleManager2nd, 1, true> {};
class TrapRectangleManager3rd : public RectangleSlotManager<TrapRectangleManager3rd, 2, true> {};
class TrapRectangleManager4th : public RectangleSlotManager<TrapRectangleManager4th, 3, true> {};
class TrapRectangleManager5th : public RectangleSlotManager<TrapRectangleManager5th, 4, true> {};

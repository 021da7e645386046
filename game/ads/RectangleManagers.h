#pragma once
#include "game/ads/AdSlotPlaceholder.h"

// The five rectangle ad slots, the second network, and the five trap slots. Placeholders
// until the ad slots are built; the readiness loop sets up those the server weights use.
class RectangleManager : public AdSlotPlaceholder<RectangleManager> {};
class RectangleManager2nd : public AdSlotPlaceholder<RectangleManager2nd> {};
class RectangleManager3rd : public AdSlotPlaceholder<RectangleManager3rd> {};
class RectangleManager4th : public AdSlotPlaceholder<RectangleManager4th> {};
class RectangleManager5th : public AdSlotPlaceholder<RectangleManager5th> {};
class AdgRectangleManager : public AdSlotPlaceholder<AdgRectangleManager> {};
class TrapRectangleManager : public AdSlotPlaceholder<TrapRectangleManager> {};
class TrapRectangleManager2nd : public AdSlotPlaceholder<TrapRectangleManager2nd> {};
class TrapRectangleManager3rd : public AdSlotPlaceholder<TrapRectangleManager3rd> {};
class TrapRectangleManager4th : public AdSlotPlaceholder<TrapRectangleManager4th> {};
class TrapRectangleManager5th : public AdSlotPlaceholder<TrapRectangleManager5th> {};

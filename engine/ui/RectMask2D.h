#pragma once
#include "engine/scene/Component.h"

// Clips everything below this object to its rectangle, for drawing and for taps (the
// viewport of a scroll view). Nested masks intersect.
class RectMask2D : public Component {};

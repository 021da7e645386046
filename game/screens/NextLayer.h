#pragma once
#include "game/ui/LayerBase.h"

// The answer screen that moves on to the next section or case. Its content is still to be built: the scene shows a
// placeholder panel.
class NextLayer : public LayerBase {};

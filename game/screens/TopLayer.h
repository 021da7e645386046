#pragma once
#include "game/ui/LayerBase.h"

// The title screen. Its content is still to be built: the scene shows a
// placeholder panel.
class TopLayer : public LayerBase {};

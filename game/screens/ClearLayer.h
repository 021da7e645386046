#pragma once
#include "game/ui/LayerBase.h"

// The screen after a right answer. Its content is still to be built: the scene shows a
// placeholder panel.
class ClearLayer : public LayerBase {};

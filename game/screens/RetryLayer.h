#pragma once
#include "game/ui/LayerBase.h"

// The retry screen after a miss. Its content is still to be built: the scene shows a
// placeholder panel.
class RetryLayer : public LayerBase {};

#pragma once
#include "game/ui/LayerBase.h"

// The screen after a wrong answer. Its content is still to be built: the scene shows a
// placeholder panel.
class MissLayer : public LayerBase {};

#pragma once
#include "game/ui/LayerBase.h"

// The prologue shown before the first case. Its content is still to be built: the scene shows a
// placeholder panel.
class TutorialLayer : public LayerBase {};

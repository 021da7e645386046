#pragma once
#include "game/dialogs/PlaceholderDialog.h"

// The hint dialog. Its content is still to be built: the scene shows a
// placeholder panel with a close button.
class HintDialog : public PlaceholderDialog {};

#pragma once
#include "game/dialogs/PlaceholderDialog.h"

// The character choice of word answers. Its content is still to be built: the scene shows a
// placeholder panel with a close button.
class MojiSelectionDialog : public PlaceholderDialog {};

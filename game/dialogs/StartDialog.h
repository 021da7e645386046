#pragma once
#include "game/dialogs/PlaceholderDialog.h"

// The case start card. Its content is still to be built: the scene shows a
// placeholder panel with a close button.
class StartDialog : public PlaceholderDialog {};

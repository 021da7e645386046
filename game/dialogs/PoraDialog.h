#pragma once
#include "game/dialogs/PlaceholderDialog.h"

// The case's before picture. Its content is still to be built: the scene shows a
// placeholder panel with a close button.
class PoraDialog : public PlaceholderDialog {};

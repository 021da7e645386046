#pragma once
#include "game/dialogs/PlaceholderDialog.h"

// The settings dialog. Its content is still to be built: the scene shows a
// placeholder panel with a close button.
class ConfigDialog : public PlaceholderDialog {};

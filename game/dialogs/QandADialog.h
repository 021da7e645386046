#pragma once
#include "game/dialogs/PlaceholderDialog.h"

// The questionnaire. Its content is still to be built: the scene shows a
// placeholder panel with a close button.
class QandADialog : public PlaceholderDialog {};

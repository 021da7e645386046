#pragma once
#include "game/dialogs/PlaceholderDialog.h"

// The section's question. Its content is still to be built: the scene shows a
// placeholder panel with a close button.
class QuestionDialog : public PlaceholderDialog {};

#pragma once
#include "game/dialogs/PlaceholderDialog.h"

// The question's picture. Its content is still to be built: the scene shows a
// placeholder panel with a close button.
class QuestionImageDialog : public PlaceholderDialog {};

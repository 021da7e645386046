#pragma once
#include <string>

#include "game/dialogs/PlaceholderDialog.h"

// The review request. Its content is still to be built: the scene shows a
// placeholder panel with a close button. The play screen's prompt hands it the
// default request text before opening it.
class ReviewDialog : public PlaceholderDialog {
 public:
  void SetDefaultEvent(const std::string& text) { defaultText = text; }
  std::string defaultText;
};

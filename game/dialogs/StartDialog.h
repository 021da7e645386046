#pragma once
#include "game/ui/DialogBase.h"

// The short "investigation starts" card the case title card may hand over to: it opens,
// closes itself 1.5 s later and opens the section's question.
class StartDialog : public DialogBase {
 public:
  static constexpr float SHOW_TIME = 1.5f;

  void Create() override;
  void Initialize() override;
  void SetIsQuestion();
};

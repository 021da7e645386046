#pragma once
#include <string>

#include "game/ui/DialogBase.h"

// The request for a store review. The play screen prepares it with SetDefaultEvent every few
// questions; the hint dialog prepares it with SetHintEvent as a way to pay for a hint. Either
// way the caller then opens it by name. Its close leaves the dimming to the dialog beneath.
class ReviewDialog : public DialogBase {
 public:
  void Create() override;
  // The review button opens the store page and records the review; the message is reviewText.
  void SetDefaultEvent(const std::string& reviewText);
  // The same, and the review also unlocks the hint of the hint dialog.
  void SetHintEvent(const std::string& hitText);
  void OnPointerBtnClose();
  void OnPointerBtnReview();
  void OnPointerBtnReviewHint();

 private:
  void SetReviewEvent(void (ReviewDialog::*handler)(), const std::string& text);
  // Opens the store page, records the review and closes.
  void Review(bool forHint);
};

#pragma once

struct Data;
struct Section;

// The case and section being played (GameManager.SelectStageNumber and CurrentSection
// in the downloaded content), for the dialogs that show its material; null (with an
// error line) when the selection is outside the content.
class CurrentSection {
 public:
  static const Data* Case();
  static const Section* Get();
};

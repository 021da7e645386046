#pragma once

class RectTransform;
struct Section;

// Places the debug rectangle that shows where a section's answer lies on its picture.
// The overlay is anchored at the picture's bottom-left corner with its pivot in the
// middle; m is on-screen units per picture pixel. The placement assumes a picture 800
// pixels high (the tap test uses the picture's real height), so authors keep every
// illustration at 800.
class AnswerOverlay {
 public:
  static constexpr int ASSUMED_PICTURE_HEIGHT = 800;
  static void Place(RectTransform& overlay, const Section& section, float m);
};

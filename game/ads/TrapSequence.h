#pragma once

class GameObject;

// The trap pop-up's ad, one piece shared by the clear screen, the miss screen and the
// questionnaire: each calls Show when its trap delay is over, and keeps its own
// counters, blocking and close rules.
class TrapSequence {
 public:
  // Shows the screen's trap background, hides every normal rectangle, draws and shows a
  // centred trap rectangle (GameManager.CurrentTrapRectangle) and hides the banner.
  // Returns the drawn slot.
  static int Show(GameObject* trapBackground);
};

#pragma once

// How a screen shows a drawn rectangle ad: the draw, recorded in GameManager, then the
// drawn slot's manager (slot 5: the second network, bottom or centred), after hiding any
// other slot of the same kind still on screen. A slot whose ad has not loaded shows nothing. Used by the result screens, the questionnaire and the
// trap sequence.
class RectangleAds {
 public:
  // The normal draw: GameManager.CurrentRectangle, a bottom slot. Returns the slot.
  static int ShowDrawnRectangle();
  // The trap draw: GameManager.CurrentTrapRectangle, a centred slot. Returns the slot.
  static int ShowDrawnTrapRectangle();
  // Shows slot 0 to 5 of the normal or the trap slots, without a draw.
  static void ShowSlot(int slot, bool trap);
};

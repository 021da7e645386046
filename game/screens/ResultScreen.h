#pragma once
#include <string>

class GameObject;
struct Status;

// What the cleared and missed screens share: the content's switches, the opening ad
// when no trap is due (a drawn rectangle, or the banner), the trap delay and the name of
// the analytics event their next button sends. ClearLayer and MissLayer call it; the
// retry screen shows its rectangle through the same draw.
class ResultScreen {
 public:
  // The content's status block, or a default one (every switch off) before content.
  static const Status& CurrentStatus();
  // With RectangleOn = 1 a rectangle by the server weights, otherwise `ad` hidden and
  // the banner turned back on.
  static void ShowRectangleOrBanner(GameObject* ad);
  // Seconds from opening to the trap pop-up: TrapTime + (Click2nd - Click1st) x 0.001,
  // the product in double precision and the sum in single precision.
  static float TrapDelay();
  // prefix + (case number) + "_" + (section number), both 1-based: the section just
  // answered, since only the answer screen advances the indexes.
  static std::string EventName(const std::string& prefix);
  static void PlaySound(const char* id);
};

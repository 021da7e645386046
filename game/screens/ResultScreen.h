#pragma once
#include <functional>
#include <string>

class GameManager;
class GameObject;
class LayerBase;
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

  // Wires a result screen's next button and its trap pop-up's close button, and hides the
  // pop-up until a trap opens. Returns the next button (null when the scene has none).
  static GameObject* WireButtons(LayerBase& layer, GameObject* trapBg, std::function<void()> next,
                                 std::function<void()> closeTrap);
  // The opening both result screens share: a network check and the banner hidden.
  // Null before the game manager exists, when the screen does nothing else.
  static GameManager* Open();
  // Leaving the screen drops a trap that has not opened yet: its pop-up and close button
  // belong to this screen, so it could not be closed on another one.
  static void DropPendingTrap(LayerBase& layer, bool& isTrap);
};

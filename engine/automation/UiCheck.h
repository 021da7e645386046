#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

class PointerInput;

// Looks over what is on screen as a player sees it and reports what does not fit: a text whose
// drawn lines leave its box, two texts drawn over each other, and a control a player sees but
// cannot press because a tap on it lands on something else. Elements hidden under another
// surface (a dialog's dimming, an opaque panel) are not looked at. Reference coordinates
// (750×1334, y down). The automation's ui_check command runs it; the game adds its own rules.
class UiCheck {
 public:
  struct Finding {
    std::string kind;  // "text-overflow", "text-overlap", "control-covered", or a game rule's
    std::string path;
    std::string detail;
  };

  explicit UiCheck(PointerInput& input) : _input(input) {}
  std::vector<Finding> Run() const;

 private:
  PointerInput& _input;
};

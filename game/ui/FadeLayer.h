#pragma once
#include <string>

#include "game/ui/LayerBase.h"

class Image;

// The special layer above everything that holds one full-screen image: the cover used
// for one update while LayerManager.ChangeLayer switches screens, and a dimming cover
// on request. Not one of the switchable layers; LayerManager holds it apart.
class FadeLayer : public LayerBase {
 public:
  // Takes the child "bg" into _bg, disables it and sizes it to the canvas.
  void Create() override;
  // Switches to `name` behind a one-update cover and moves the header: hidden at once,
  // then shown or hidden on the new screen as `dispHeader` says, over 0.25 s.
  void CrossFade(const std::string& name, bool dispHeader);
  // Enables the cover and fades it to `param` over `time` seconds; it stays enabled.
  void SetCover(float param, float time);

  Image* _bg = nullptr;
};
